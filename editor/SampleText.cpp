#include "SampleText.h"

#include "CodePages.h"
#include "DotDisplay.h"
#include "FontDocument.h"
#include "PixelPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <algorithm>
#include <array>

namespace {

struct TPanelSize {
    int Columns, Lines;
};
constexpr std::array<TPanelSize, 3> PanelSizes{{{16, 2}, {20, 4}, {40, 2}}};
constexpr int MaxColumns = 80;
constexpr int MaxLines = 8;
// OLED and LCD panels, in pixels.
constexpr std::array<TPanelSize, 5> PixelPanelSizes{
    {{128, 64}, {128, 32}, {84, 48}, {160, 128}, {320, 240}}};
constexpr int MaxPanelPixels = 1024;
constexpr int FirstPixelPanel = int(PanelSizes.size()) + 1;
constexpr int OtherPixelPanel = FirstPixelPanel + int(PixelPanelSizes.size());

const QString Greeting = QStringLiteral("Hello, World!");

// The glyph codes of the text for the character panel, which cannot show
// code 0 (it ends the display's text); a character the font lacks stays as
// NoGlyph, an empty box.
std::vector<int> panelGlyphCodes(const TFont &font, const QString &text)
{
    std::vector<int> codes = textGlyphCodes(font, text);
    std::erase(codes, 0);
    return codes;
}

} // namespace

TSampleText::TSampleText(const TFontDocument *document, QWidget *parent)
    : QWidget(parent), FDocument(document)
{
    Display = new TDotDisplay;
    Display->setPixelSize(pix2x2);
    FSpacings = {Display->PixelSpacing(), Display->CharSpacing(), Display->LineSpacing()};
    PixelPanel = new TPixelPanel;
    PixelPanel->hide();
    // The panel keeps the size its counts give it; the view scrolls.
    auto *panels = new QWidget;
    auto *panelsLayout = new QVBoxLayout(panels);
    panelsLayout->setContentsMargins(0, 0, 0, 0);
    panelsLayout->setSizeConstraint(QLayout::SetFixedSize);
    panelsLayout->addWidget(Display);
    panelsLayout->addWidget(PixelPanel);
    FView = new QScrollArea;
    FView->setWidget(panels);
    FView->setAlignment(Qt::AlignCenter);
    FView->setMinimumHeight(60);

    TextEdit = new QLineEdit;
    TextEdit->setToolTip(QStringLiteral("Sample text"));
    PanelBox = new QComboBox;
    PanelBox->setToolTip(QStringLiteral("Panel"));
    for (const TPanelSize &size : PanelSizes)
        PanelBox->addItem(QStringLiteral("%1 x %2").arg(size.Columns).arg(size.Lines));
    PanelBox->addItem(QStringLiteral("Other"));
    for (const TPanelSize &size : PixelPanelSizes)
        PanelBox->addItem(QStringLiteral("%1 x %2 px").arg(size.Columns).arg(size.Lines));
    PanelBox->addItem(QStringLiteral("Other px"));
    ColumnsBox = new QSpinBox;
    ColumnsBox->setRange(1, MaxColumns);
    ColumnsBox->setToolTip(QStringLiteral("Characters a line"));
    LinesBox = new QSpinBox;
    LinesBox->setRange(1, MaxLines);
    LinesBox->setToolTip(QStringLiteral("Lines"));
    PanelWidthBox = new QSpinBox;
    PanelWidthBox->setRange(1, MaxPanelPixels);
    PanelWidthBox->setToolTip(QStringLiteral("Panel width in pixels"));
    PanelHeightBox = new QSpinBox;
    PanelHeightBox->setRange(1, MaxPanelPixels);
    PanelHeightBox->setToolTip(QStringLiteral("Panel height in pixels"));
    ShapeBox = new QComboBox;
    ShapeBox->setToolTip(QStringLiteral("Dot shape"));
    ShapeBox->addItems(
        {QStringLiteral("Square"), QStringLiteral("Shaped"), QStringLiteral("Round")});
    PixelSizeBox = new QComboBox;
    PixelSizeBox->setToolTip(QStringLiteral("Dot size in pixels"));
    for (int size = 1; size <= 12; ++size)
        PixelSizeBox->addItem(QStringLiteral("%1 x %1").arg(size));
    PixelSizeBox->setCurrentIndex(1);
    MeasureLabel = new QLabel;

    auto *controls = new QHBoxLayout;
    controls->addWidget(TextEdit, 1);
    for (QWidget *box :
         std::initializer_list<QWidget *>{PanelBox, ColumnsBox, LinesBox, PanelWidthBox,
                                          PanelHeightBox, ShapeBox, PixelSizeBox, MeasureLabel})
        controls->addWidget(box);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(FView, 1);

    connect(TextEdit, &QLineEdit::textEdited, this, [this] { FTextTyped = true; });
    connect(TextEdit, &QLineEdit::textChanged, this, &TSampleText::showText);
    connect(PanelBox, &QComboBox::activated, this, &TSampleText::choosePanel);
    connect(ColumnsBox, &QSpinBox::valueChanged, this, &TSampleText::applyPanel);
    connect(LinesBox, &QSpinBox::valueChanged, this, &TSampleText::applyPanel);
    connect(PanelWidthBox, &QSpinBox::valueChanged, this, &TSampleText::applyPixelPanel);
    connect(PanelHeightBox, &QSpinBox::valueChanged, this, &TSampleText::applyPixelPanel);
    connect(ShapeBox, &QComboBox::currentIndexChanged, this, &TSampleText::applyDots);
    connect(PixelSizeBox, &QComboBox::currentIndexChanged, this, &TSampleText::applyDots);
    connect(document, &TFontDocument::fontReplaced, this, &TSampleText::showFont);
    connect(document, &TFontDocument::glyphChanged, this, &TSampleText::showGlyph);
    connect(document, &TFontDocument::metricsChanged, this, [this] { showGlyph(-1); });

    PanelWidthBox->setValue(PixelPanelSizes[0].Columns);
    PanelHeightBox->setValue(PixelPanelSizes[0].Lines);
    choosePanel(0);
    showFont();
}

QString TSampleText::defaultText(int first, int last, int length)
{
    const bool holdsGreeting = std::all_of(Greeting.begin(), Greeting.end(), [&](QChar c) {
        return c.unicode() >= first && c.unicode() <= last;
    });
    if (holdsGreeting)
        return Greeting;
    QString text;
    // Code 0 would end the display's text.
    for (int code = std::max(first, 1); code <= last && text.size() < length; ++code)
        text += QChar(char16_t(code));
    return text;
}

bool TSampleText::showsPixelPanel() const
{
    return PanelBox->currentIndex() >= FirstPixelPanel;
}

// A hidden panel does no work: an edit only marks it stale. code -1 is a
// change of the metrics.
void TSampleText::showGlyph(int code)
{
    if (!isVisible()) {
        FStale = true;
        return;
    }
    if (code >= 0)
        Display->setCustomGlyph(code, FDocument->glyph(code));
    if (showsPixelPanel())
        showText();
}

void TSampleText::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (FStale)
        showFont();
}

bool TSampleText::fontHoldsText() const
{
    const TFont &font = FDocument->font();
    const auto characters = TextEdit->text().toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&](auto character) {
        const int code = codeOfCodePoint(font, std::int32_t(character));
        return code >= font.First && code <= font.Last;
    });
}

// The user's text stays while the new font holds every character of it;
// otherwise a text the font can show takes its place.
void TSampleText::showFont()
{
    FStale = false;
    if (!FDocument->FontLoaded()) {
        Display->setCaption(QString());
        MeasureLabel->clear();
        return;
    }
    Display->setCustomFont(FDocument->font());
    if (!FTextTyped || !fontHoldsText()) {
        const QSignalBlocker blockText(TextEdit);
        TextEdit->setText(defaultText(FDocument->StartChar(), FDocument->EndChar(),
                                      ColumnsBox->value() * LinesBox->value()));
        FTextTyped = false;
    }
    showText();
}

void TSampleText::showText()
{
    if (!FDocument->FontLoaded())
        return;
    const TFont &font = FDocument->font();
    Display->setGlyphCodes(panelGlyphCodes(font, TextEdit->text()));
    if (!isVisible()) {
        FStale = true;
        return;
    }
    TPixelTextResult result;
    if (showsPixelPanel()) {
        PixelPanel->showText(font, TextEdit->text());
        result = PixelPanel->result();
    } else {
        result = measurePixelText(font, TextEdit->text());
    }
    QStringList measures;
    if (showsPixelPanel())
        measures << QStringLiteral("width %1 px").arg(result.Width);
    if (result.Missing > 0)
        measures << (result.Missing == 1
                         ? QStringLiteral("1 character not in the font")
                         : QStringLiteral("%1 characters not in the font").arg(result.Missing));
    MeasureLabel->setText(measures.join(QStringLiteral(", ")));
}

void TSampleText::choosePanel(int index)
{
    if (index >= FirstPixelPanel && index < OtherPixelPanel) {
        const TPanelSize &size = PixelPanelSizes[std::size_t(index - FirstPixelPanel)];
        const QSignalBlocker blockWidth(PanelWidthBox);
        const QSignalBlocker blockHeight(PanelHeightBox);
        PanelWidthBox->setValue(size.Columns);
        PanelHeightBox->setValue(size.Lines);
    }
    if (index >= FirstPixelPanel) {
        PanelBox->setCurrentIndex(index);
        applyPixelPanel();
        return;
    }
    if (index < int(PanelSizes.size())) {
        const QSignalBlocker blockColumns(ColumnsBox);
        const QSignalBlocker blockLines(LinesBox);
        ColumnsBox->setValue(PanelSizes[std::size_t(index)].Columns);
        LinesBox->setValue(PanelSizes[std::size_t(index)].Lines);
    }
    // "Other": the boxes keep what was typed
    applyPanel();
}

// The choice names the panel the two boxes give.
void TSampleText::applyPanel()
{
    int index = int(PanelSizes.size());
    for (std::size_t i = 0; i < PanelSizes.size(); ++i)
        if (PanelSizes[i].Columns == ColumnsBox->value() &&
            PanelSizes[i].Lines == LinesBox->value())
            index = int(i);
    PanelBox->setCurrentIndex(index);
    Display->setNoOfChars(ColumnsBox->value());
    Display->setTextLines(LinesBox->value());
    for (QWidget *box : std::initializer_list<QWidget *>{Display, ColumnsBox, LinesBox, ShapeBox})
        box->show();
    for (QWidget *box : std::initializer_list<QWidget *>{PixelPanel, PanelWidthBox, PanelHeightBox})
        box->hide();
    fitView(Display);
    showText();
}

void TSampleText::applyPixelPanel()
{
    int index = OtherPixelPanel;
    for (std::size_t i = 0; i < PixelPanelSizes.size(); ++i)
        if (PixelPanelSizes[i].Columns == PanelWidthBox->value() &&
            PixelPanelSizes[i].Lines == PanelHeightBox->value())
            index = FirstPixelPanel + int(i);
    PanelBox->setCurrentIndex(index);
    PixelPanel->setPanelSize(QSize(PanelWidthBox->value(), PanelHeightBox->value()));
    for (QWidget *box : std::initializer_list<QWidget *>{Display, ColumnsBox, LinesBox, ShapeBox})
        box->hide();
    for (QWidget *box : std::initializer_list<QWidget *>{PixelPanel, PanelWidthBox, PanelHeightBox})
        box->show();
    fitView(PixelPanel);
    showText();
}

// At 1 x 1 the character panel shows the target at 1:1, one screen pixel a
// dot without gaps between dots or cells, as the pixel panel does; larger
// dots keep the display's own spacings.
void TSampleText::applyDots()
{
    const int dotSize = PixelSizeBox->currentIndex() + 1;
    const bool oneToOne = dotSize == 1;
    Display->setPixelShape(TPixelShape(ShapeBox->currentIndex()));
    Display->setPixelSize(oneToOne ? pix1x1 : TPixelSize(dotSize - 2));
    Display->setPixelSpacing(oneToOne ? 0 : FSpacings.Pixel);
    Display->setCharSpacing(oneToOne ? 0 : FSpacings.Char);
    Display->setLineSpacing(oneToOne ? 0 : FSpacings.Line);
    PixelPanel->setDotSize(dotSize);
    fitView(showsPixelPanel() ? static_cast<QWidget *>(PixelPanel) : Display);
}

// The dock asks for the height of the whole panel, up to a part of the
// screen; beyond that the view scrolls.
void TSampleText::fitView(const QWidget *panel)
{
    constexpr int MaxViewHeight = 500;
    const int frame = 2 * FView->frameWidth() + 4;
    FView->setMinimumHeight(std::clamp(panel->sizeHint().height() + frame, 60, MaxViewHeight));
}
