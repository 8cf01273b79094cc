#include "platform/ServiceAddress.h"

#include <gtest/gtest.h>

using namespace quorvel;

TEST(ServiceAddress, HttpsOrThisMachineOnly)
{
    const struct {
        const char* address;
        bool secure;
    } cases[] = {
        {"https://api.gladia.io", true},
        {"HTTPS://huggingface.co/trelvano", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.8.9.10", true},
        {"http://[::1]:3000/x", true},
        {"http://localhost:5000", true},
        {"http://api.gladia.io", false},
        {"http://192.168.1.20", false},
        {"http://127.0.0.1.example.org", false},
        {"http://localhost.example.org", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"api.gladia.io", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSecureServiceAddress(QUrl(QString::fromLatin1(c.address))), c.secure) << c.address;
}
