#include "transcription/SpeechEngineInfo.h"

#include "support/TestSupport.h"

#include <whisper.h>

#include <gtest/gtest.h>

// The real whisper.cpp is linked in: it reports its build and loads the test model.
TEST(SpeechEngineLink, LoadsTheTestModel)
{
    EXPECT_TRUE(quorvel::speechEngineSystemInfo().contains(QStringLiteral("CPU")) ||
                quorvel::speechEngineSystemInfo().contains(QStringLiteral("AVX")));
    whisper_context_params params = whisper_context_default_params();
    params.use_gpu = false;
    const QByteArray path = quorvel::test::fixturePath(QStringLiteral("for-tests-ggml-tiny.bin")).toLocal8Bit();
    whisper_context* ctx = whisper_init_from_file_with_params(path.constData(), params);
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(whisper_model_n_vocab(ctx), 51865);
    whisper_free(ctx);
}
