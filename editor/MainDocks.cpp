#include "Main.h"

#include "GlyphTable.h"
#include "GlyphTableView.h"
#include "SampleText.h"
#include "WindowShortcuts.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>

void TMainForm::createDocks()
{
    GlyphTable = new TGlyphTable(Document);
    GlyphTableDock = new QDockWidget(QStringLiteral("Glyph Table"), this);
    GlyphTableDock->setObjectName(QStringLiteral("GlyphTable"));
    GlyphTableDock->setWidget(new TGlyphTableView(GlyphTable));
    addDockWidget(Qt::RightDockWidgetArea, GlyphTableDock);
    connect(GlyphTable, &TGlyphTable::codeChosen, Document, &TFontDocument::setCurrentChar);

    SampleText = new TSampleText(Document);
    SampleTextDock = new QDockWidget(QStringLiteral("Sample Text"), this);
    SampleTextDock->setObjectName(QStringLiteral("SampleText"));
    SampleTextDock->setWidget(SampleText);
    addDockWidget(Qt::BottomDockWidgetArea, SampleTextDock);
    passWindowShortcuts(this, SampleTextDock);

    Edit1->addSeparator();
    GlyphTable1 = GlyphTableDock->toggleViewAction();
    SampleText1 = SampleTextDock->toggleViewAction();
    Edit1->addAction(GlyphTable1);
    Edit1->addAction(SampleText1);
    // The sample text takes height from the grid: it shows when asked for.
    rememberVisibility(GlyphTableDock, QStringLiteral("GlyphTableVisible"), true);
    rememberVisibility(SampleTextDock, QStringLiteral("SampleTextVisible"), false);
}

void TMainForm::rememberVisibility(QDockWidget *dock, const QString &valueName, bool defaultVisible)
{
    dock->setVisible(ReadDockVisible(valueName, defaultVisible));
    // Only the user's choice is stored: the window's own closing hides no
    // dock.
    connect(dock->toggleViewAction(), &QAction::toggled, this,
            [valueName](bool visible) { WriteDockVisible(valueName, visible); });
}
