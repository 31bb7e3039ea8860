#pragma once

#include "FontFile.h"
#include "GlyphSet.h"
#include "Main.h"
#include "ScriptedPrompts.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QEvent>
#include <memory>

// A glyph pattern that differs between codes, rows and columns.
inline bool patternDotLit(int code, int col, int row)
{
    return (code + 3 * col + 5 * row) % 4 == 0;
}

// A main window with its registry in a temporary folder and every prompt
// answered from the script.
class DialogTest : public TempDirTest {
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", path(QStringLiteral("xdg")).toLocal8Bit());
        main = std::make_unique<TMainForm>();
        main->show();
    }

    void TearDown() override
    {
        main.reset();
        flushDeletes();
    }

    // Opens a font of the pattern through File, Open.
    void openFont(const QString &name, int width, int height, int first, int last)
    {
        TFont font{width, height, first, last, {}};
        ASSERT_TRUE(AllocGlyphSet(font.Glyphs, width, height));
        for (int code = 0; code < 256; ++code)
            for (int row = 1; row <= height; ++row)
                for (int col = 1; col <= width; ++col)
                    if (patternDotLit(code, col, row))
                        SetGlyphPixel(font.Glyphs[code], col, row, width, GlyphPixelOn);
        const QString file = path(name);
        ASSERT_TRUE(WriteFontFile(file, font));
        script.answerFile(file);
        main->Load1Click();
        ASSERT_TRUE(main->Document->FontLoaded());
        script.clear();
    }

    // Windows released with deleteLater go now.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedPrompts script;
    std::unique_ptr<TMainForm> main;
};
