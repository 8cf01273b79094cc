#include "support/MemorySecretStore.h"
#include "platform/PreferenceKeys.h"
#include "platform/SecretStore.h"
#include "platform/SecretStoreChain.h"
#include "platform/SecretStoreFile.h"
#include "platform/SecretStoreKeychain.h"

#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QUuid>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

using test::MemorySecretStore;

// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&LogCapture::handler); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QString all() const { return s_lines.join(QLatin1Char('\n')); }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

const QString secret = QStringLiteral("gl-SECRET-4f1c9a2b");

} // namespace

TEST(SecretStoreFile, KeepsSecretsInAFileOnlyTheUserCanRead)
{
    const QString path = test::freshDir(QStringLiteral("secrets")) + QStringLiteral("/deep/secrets.json");
    SecretStoreFile store(path);
    EXPECT_FALSE(store.read(QStringLiteral("gladiaKey")).has_value());
    ASSERT_TRUE(store.write(QStringLiteral("gladiaKey"), secret));
    ASSERT_TRUE(store.write(QStringLiteral("other"), QStringLiteral("x")));
    EXPECT_EQ(store.read(QStringLiteral("gladiaKey")), secret);

    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFileInfo(path).permissions().testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(QFileInfo(QFileInfo(path).absolutePath()).permissions() & others, QFileDevice::Permissions());

    // A second instance reads what the first wrote; an empty key is kept as typed.
    SecretStoreFile again(path);
    ASSERT_TRUE(again.write(QStringLiteral("gladiaKey"), QString()));
    EXPECT_EQ(store.read(QStringLiteral("gladiaKey")), QString());
    ASSERT_TRUE(again.remove(QStringLiteral("gladiaKey")));
    EXPECT_FALSE(store.read(QStringLiteral("gladiaKey")).has_value());
    EXPECT_EQ(store.read(QStringLiteral("other")), QStringLiteral("x"));
}

TEST(SecretStoreFile, RefusesToOverwriteAFileItCannotRead)
{
    const QString path = test::freshDir(QStringLiteral("secrets")) + QStringLiteral("/secrets.json");
    test::writeFile(path, "not json {");
    SecretStoreFile store(path);
    EXPECT_FALSE(store.write(QStringLiteral("gladiaKey"), secret));
    EXPECT_EQ(test::readFile(path), QByteArray("not json {"));
}

TEST(SecretStoreChain, FallsBackWhenThePreferredStoreRefusesAndCleansUpWhenItAccepts)
{
    MemorySecretStore keychain;
    SecretStoreFile file(test::freshDir(QStringLiteral("secrets")) + QStringLiteral("/secrets.json"));
    SecretStoreChain chain(keychain, file);

    keychain.refuse = true;
    ASSERT_TRUE(chain.write(QStringLiteral("gladiaKey"), secret));
    EXPECT_EQ(file.read(QStringLiteral("gladiaKey")), secret);
    EXPECT_EQ(chain.read(QStringLiteral("gladiaKey")), secret);

    // Once the keychain takes the secret, no clear copy stays in the file.
    keychain.refuse = false;
    ASSERT_TRUE(chain.write(QStringLiteral("gladiaKey"), QStringLiteral("new")));
    EXPECT_FALSE(file.read(QStringLiteral("gladiaKey")).has_value());
    EXPECT_EQ(chain.read(QStringLiteral("gladiaKey")), QStringLiteral("new"));

    ASSERT_TRUE(chain.remove(QStringLiteral("gladiaKey")));
    EXPECT_FALSE(chain.read(QStringLiteral("gladiaKey")).has_value());
}

// The machine's real keychain: on a headless machine no secret service answers, and the call
// must come back promptly instead of hanging; where one runs, the round trip goes through it.
TEST(SecretStoreKeychain, RealKeychainAnswersOrGivesUpWithinItsBound)
{
    const QString service = QStringLiteral("QuorvelTest-") + QUuid::createUuid().toString(QUuid::Id128);
    SecretStoreKeychain keychain(service, 2000);
    SecretStoreFile file(test::freshDir(QStringLiteral("secrets")) + QStringLiteral("/secrets.json"));
    SecretStoreChain chain(keychain, file);
    LogCapture log;

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(chain.write(QStringLiteral("gladiaKey"), secret));
    EXPECT_EQ(chain.read(QStringLiteral("gladiaKey")), secret);
    // Wherever the secret went, exactly one place holds it.
    const bool inKeychain = keychain.read(QStringLiteral("gladiaKey")) == secret;
    EXPECT_NE(inKeychain, file.read(QStringLiteral("gladiaKey")) == secret) << log.all().toStdString();
    EXPECT_TRUE(chain.remove(QStringLiteral("gladiaKey")));
    EXPECT_FALSE(chain.read(QStringLiteral("gladiaKey")).has_value());
    // Generous: one time-out at most, then the keychain counts as absent.
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_FALSE(log.all().contains(secret)) << log.all().toStdString();
}

TEST(GladiaKey, MovesOutOfThePreferencesIntoTheSecretStore)
{
    SettingsPreferences prefs(test::freshDir(QStringLiteral("prefs")) + QStringLiteral("/p.ini"));
    MemorySecretStore secrets;
    EXPECT_FALSE(prefs::readGladiaKey(prefs, secrets).has_value());

    prefs.setString(prefs::gladiaKey, secret);
    LogCapture log;
    EXPECT_EQ(prefs::readGladiaKey(prefs, secrets), secret);
    EXPECT_FALSE(prefs.contains(prefs::gladiaKey));
    EXPECT_EQ(secrets.values.value(prefs::gladiaKey), secret);
    EXPECT_FALSE(log.all().contains(secret));

    ASSERT_TRUE(prefs::writeGladiaKey(prefs, secrets, QStringLiteral("typed")));
    EXPECT_EQ(prefs::readGladiaKey(prefs, secrets), QStringLiteral("typed"));
    EXPECT_FALSE(prefs.contains(prefs::gladiaKey));
}

TEST(GladiaKey, StaysUsableInThePreferencesWhenTheSecretStoreRefusesIt)
{
    SettingsPreferences prefs(test::freshDir(QStringLiteral("prefs")) + QStringLiteral("/p.ini"));
    MemorySecretStore secrets;
    secrets.refuse = true;
    prefs.setString(prefs::gladiaKey, secret);
    EXPECT_EQ(prefs::readGladiaKey(prefs, secrets), secret);
    EXPECT_TRUE(prefs.contains(prefs::gladiaKey)) << "a key the secret store refused must not be lost";
}

TEST(PreferenceKeys, FallbacksWhenNothingIsStored)
{
    SettingsPreferences prefs(test::freshDir(QStringLiteral("prefs")) + QStringLiteral("/p.ini"));
    EXPECT_EQ(prefs::languageOrFallback(prefs), QStringLiteral("fr"));
    EXPECT_EQ(prefs::playerBackward(prefs), QStringLiteral("5"));
    EXPECT_EQ(prefs::playerForward(prefs), QStringLiteral("5"));
    EXPECT_FALSE(prefs::modelName(prefs).has_value());
    EXPECT_FALSE(prefs::leaveOutInterview(prefs) || prefs::leaveOutComment(prefs) || prefs::leaveOutCategory(prefs)
                 || prefs::leaveOutNotes(prefs));
    EXPECT_EQ(prefs::modelHubBase(prefs), QStringLiteral("https://huggingface.co"));
    prefs.setString(prefs::modelHubBaseURL, QStringLiteral("http://127.0.0.1:8080/"));
    EXPECT_EQ(prefs::modelHubBase(prefs), QStringLiteral("http://127.0.0.1:8080"));
}
