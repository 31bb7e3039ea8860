#include "ImportDialog.h"

#include "Application.h"
#include "CSourceReader.h"
#include "CodeSelection.h"
#include "GlyphSheetImage.h"
#include "PictureSheet.h"
#include "Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>

namespace {

// A read quicker than this shows no busy bar.
constexpr int busyDelayMs = 300;

QString sizeRefusal(int width, int height)
{
    return QStringLiteral("The font is %1 x %2 dots; at most %3 x %3 can be edited.")
        .arg(width)
        .arg(height)
        .arg(MaxEditableFontSize);
}

} // namespace

TImportDialog::TImportDialog(QWidget *owner, const TFont *current)
    : QDialog(owner), FCurrent(current), FConverter{bundledConverter()}
{
    setWindowTitle(QStringLiteral("Import"));
    setMinimumWidth(600);
    auto *layout = new QVBoxLayout(this);

    auto *sourceGroup = new QGroupBox(QStringLiteral("Source"), this);
    auto *sourceForm = new QFormLayout(sourceGroup);
    SourceKindBox = new QComboBox(sourceGroup);
    SourceKindBox->addItems({QStringLiteral("Font file"), QStringLiteral("Installed family"),
                             QStringLiteral("Built-in set"), QStringLiteral("Picture sheet")});
    sourceForm->addRow(QStringLiteral("From"), SourceKindBox);
    FSourcePages = new QStackedWidget(sourceGroup);
    auto *filePage = new QWidget(FSourcePages);
    auto *fileRow = new QHBoxLayout(filePage);
    fileRow->setContentsMargins(0, 0, 0, 0);
    FileEdit = new QLineEdit(filePage);
    BrowseBtn = new QPushButton(QStringLiteral("Browse..."), filePage);
    fileRow->addWidget(FileEdit);
    fileRow->addWidget(BrowseBtn);
    FamilyBox = new QFontComboBox(FSourcePages);
    FamilyBox->setFontFilters(QFontComboBox::ScalableFonts);
    BuiltInBox = new QComboBox(FSourcePages);
    BuiltInBox->addItems(builtInSetNames());
    FSourcePages->addWidget(filePage);
    FSourcePages->addWidget(FamilyBox);
    FSourcePages->addWidget(BuiltInBox);
    sourceForm->addRow(FSourcePages);
    layout->addWidget(sourceGroup);

    FOptionsBox = new QGroupBox(QStringLiteral("Options"), this);
    FOptionsForm = new QFormLayout(FOptionsBox);
    FOptionsBox->hide(); // until a source has options
    layout->addWidget(FOptionsBox);

    auto *targetGroup = new QGroupBox(QStringLiteral("Into"), this);
    auto *targetForm = new QFormLayout(targetGroup);
    NewFontBtn = new QRadioButton(QStringLiteral("A new font"), targetGroup);
    CurrentFontBtn = new QRadioButton(QStringLiteral("The current font"), targetGroup);
    NewFontBtn->setChecked(true);
    CurrentFontBtn->setEnabled(current != nullptr);
    targetForm->addRow(NewFontBtn);
    targetForm->addRow(CurrentFontBtn);
    CodesEdit = new QLineEdit(targetGroup);
    CodesEdit->setPlaceholderText(QStringLiteral("all, or as 48-57,65"));
    targetForm->addRow(QStringLiteral("Codes"), CodesEdit);
    PlacementBox = new QComboBox(targetGroup);
    PlacementBox->addItems({QStringLiteral("top-left"), QStringLiteral("baseline")});
    targetForm->addRow(QStringLiteral("Placement"), PlacementBox);
    CellBaselineEdit = new QLineEdit(targetGroup);
    CellBaselineEdit->setText(QString::number(current ? current->Height : 0));
    // A baseline row lies within the cell, from its top (0) to below its last row.
    CellBaselineEdit->setValidator(
        new QIntValidator(0, current ? current->Height : 0, CellBaselineEdit));
    targetForm->addRow(QStringLiteral("Baseline row"), CellBaselineEdit);
    layout->addWidget(targetGroup);

    FCellsScroll = new QScrollArea(this);
    CellsLabel = new QLabel(FCellsScroll);
    FCellsScroll->setWidget(CellsLabel);
    FCellsScroll->setMinimumHeight(120);
    FCellsScroll->hide(); // until a picture is read
    layout->addWidget(FCellsScroll, 1);
    auto *scroll = new QScrollArea(this);
    PreviewLabel = new QLabel(scroll);
    scroll->setWidget(PreviewLabel);
    scroll->setMinimumHeight(160);
    layout->addWidget(scroll, 1);
    StatusLabel = new QLabel(this);
    StatusLabel->setWordWrap(true);
    layout->addWidget(StatusLabel);
    auto *readingRow = new QHBoxLayout;
    ReadingBar = new QProgressBar(this);
    ReadingBar->setRange(0, 0); // busy: a read tells no progress
    StopReadingBtn = new QPushButton(QStringLiteral("Stop"), this);
    readingRow->addWidget(ReadingBar, 1);
    readingRow->addWidget(StopReadingBtn);
    layout->addLayout(readingRow);
    ReadingBar->hide();
    StopReadingBtn->hide();
    FBusyDelay = new QTimer(this);
    FBusyDelay->setSingleShot(true);
    FBusyDelay->setInterval(busyDelayMs);
    connect(FBusyDelay, &QTimer::timeout, this, [this] {
        ReadingBar->show();
        StopReadingBtn->show();
    });
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(Buttons);

    restoreChoices();
    connect(SourceKindBox, &QComboBox::currentIndexChanged, this, [this](int kind) {
        // A picture is a file too.
        FSourcePages->setCurrentIndex(kind == FromPicture ? FromFile : kind);
        reload();
    });
    connect(BrowseBtn, &QPushButton::clicked, this, &TImportDialog::BrowseBtnClick);
    connect(FileEdit, &QLineEdit::editingFinished, this, &TImportDialog::reload);
    connect(FamilyBox, &QFontComboBox::currentFontChanged, this, &TImportDialog::reload);
    connect(BuiltInBox, &QComboBox::currentIndexChanged, this, &TImportDialog::reload);
    for (QRadioButton *target : {NewFontBtn, CurrentFontBtn})
        connect(target, &QRadioButton::toggled, this, &TImportDialog::refresh);
    for (QLineEdit *edit : {CodesEdit, CellBaselineEdit})
        connect(edit, &QLineEdit::editingFinished, this, &TImportDialog::refresh);
    connect(PlacementBox, &QComboBox::currentIndexChanged, this, &TImportDialog::refresh);
    connect(Buttons, &QDialogButtonBox::accepted, this, &TImportDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &TImportDialog::reject);
    connect(StopReadingBtn, &QPushButton::clicked, this, [this] {
        stopReading();
        TImportRead stopped;
        stopped.Result.Status = TFontReadStatus::CannotOpen;
        stopped.Result.Reason = QStringLiteral("Reading stopped.");
        showRead(std::move(stopped));
    });
    reload();
}

TImportDialog::~TImportDialog()
{
    stopReading();
}

void TImportDialog::restoreChoices()
{
    FChoices = ReadImportChoices();
    SourceKindBox->setCurrentIndex(std::clamp(FChoices.SourceKind, 0, SourceKindBox->count() - 1));
    FSourcePages->setCurrentIndex(SourceKindBox->currentIndex());
    FileEdit->setText(FChoices.File);
    if (!FChoices.Family.isEmpty())
        FamilyBox->setCurrentFont(QFont(FChoices.Family));
    if (!FChoices.BuiltInSet.isEmpty())
        BuiltInBox->setCurrentText(FChoices.BuiltInSet);
}

void TImportDialog::storeChoices() const
{
    TImportChoices choices = FChoices;
    choices.SourceKind = SourceKindBox->currentIndex();
    choices.File = FileEdit->text().trimmed();
    choices.Family = FamilyBox->currentFont().family();
    choices.BuiltInSet = BuiltInBox->currentText();
    if (FOptionsFormat)
        choices.Values[FOptionsFormat->Name] = optionValues();
    WriteImportChoices(choices);
}

QString TImportDialog::sourceText() const
{
    switch (SourceKindBox->currentIndex()) {
    case FromFamily:
        return FamilySourcePrefix + FamilyBox->currentFont().family();
    case FromBuiltInSet:
        return BuiltInSourcePrefix + BuiltInBox->currentText();
    case FromPicture:
        return FileEdit->text().trimmed().isEmpty()
                   ? QString()
                   : PictureSourcePrefix + FileEdit->text().trimmed();
    default:
        return FileEdit->text().trimmed();
    }
}

QString TImportDialog::newFontTitle() const
{
    switch (SourceKindBox->currentIndex()) {
    case FromFamily:
        return FamilyBox->currentFont().family();
    case FromBuiltInSet:
        return BuiltInBox->currentText();
    default:
        return FileNameStem(FileEdit->text().trimmed());
    }
}

bool TImportDialog::intoNewFont() const
{
    return !CurrentFontBtn->isChecked();
}

QWidget *TImportDialog::optionBox(const QString &name) const
{
    for (const auto &[optionName, box] : FOptionBoxes)
        if (optionName == name)
            return box;
    return nullptr;
}

void TImportDialog::setOption(const QString &name, const QString &value)
{
    QWidget *box = optionBox(name);
    if (auto *choices = qobject_cast<QComboBox *>(box))
        choices->setCurrentText(value);
    else if (auto *check = qobject_cast<QCheckBox *>(box))
        check->setChecked(value == TFormatOption::FlagOn);
    else if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        edit->setText(value);
        reload();
    }
}

void TImportDialog::BrowseBtnClick()
{
    TFileDialogOptions options;
    options.title = QStringLiteral("Import font");
    options.filter = SourceKindBox->currentIndex() == FromPicture
                         ? formatFilesFilter(*findFontFormat(PictureSourcePrefix.chopped(1)))
                         : readableFilesFilter();
    options.fileName = FileEdit->text();
    QString chosen;
    if (prompts().openFileName(options, chosen))
        setSourceFile(chosen);
}

void TImportDialog::setSourceFile(const QString &fileName)
{
    // A picture sheet stays one.
    if (SourceKindBox->currentIndex() != FromPicture)
        SourceKindBox->setCurrentIndex(FromFile);
    FileEdit->setText(fileName);
    reload();
}

TFormatValues TImportDialog::optionValues() const
{
    TFormatValues values;
    for (const auto &[name, box] : FOptionBoxes) {
        if (auto *choices = qobject_cast<QComboBox *>(box))
            values.insert(name, choices->currentText());
        else if (auto *check = qobject_cast<QCheckBox *>(box))
            values.insert(name,
                          check->isChecked() ? TFormatOption::FlagOn : TFormatOption::FlagOff);
        else if (auto *edit = qobject_cast<QLineEdit *>(box))
            values.insert(name, edit->text().trimmed());
    }
    return values;
}

void TImportDialog::rebuildOptions()
{
    const QString source = sourceText();
    QString name;
    const TFontFormat *format = source.isEmpty() ? nullptr : fontFormatForInput(source, name);
    if (format == FOptionsFormat)
        return;
    FOptionsFormat = format;
    while (FOptionsForm->rowCount() > 0)
        FOptionsForm->removeRow(0);
    FOptionBoxes.clear();
    FOptionsBox->setVisible(format && !format->ReadOptions.empty());
    if (!format)
        return;
    const TFormatValues last = FChoices.Values.value(format->Name);
    for (const TFormatOption &option : format->ReadOptions) {
        const QString value = last.value(option.Name, option.Default);
        QWidget *box;
        if (option.Name == CSourceArrayOption) {
            // Filled with the source's fonts by listSourceArrays.
            auto *choices = new QComboBox(FOptionsBox);
            connect(choices, &QComboBox::currentIndexChanged, this, &TImportDialog::reload);
            box = choices;
        } else if (option.Kind == TOptionKind::Flag) {
            auto *check = new QCheckBox(FOptionsBox);
            check->setChecked(value == TFormatOption::FlagOn);
            connect(check, &QCheckBox::toggled, this, &TImportDialog::reload);
            box = check;
        } else if (option.Kind != TOptionKind::Choice) {
            auto *edit = new QLineEdit(value, FOptionsBox);
            edit->setPlaceholderText(QStringLiteral("automatic"));
            connect(edit, &QLineEdit::editingFinished, this, &TImportDialog::reload);
            box = edit;
        } else {
            auto *choices = new QComboBox(FOptionsBox);
            choices->addItems(option.Choices);
            choices->setCurrentText(value);
            connect(choices, &QComboBox::currentIndexChanged, this, &TImportDialog::reload);
            box = choices;
        }
        FOptionsForm->addRow(option.Label, box);
        FOptionBoxes.append({option.Name, box});
    }
}

void TImportDialog::listSourceArrays()
{
    auto *box = qobject_cast<QComboBox *>(optionBox(CSourceArrayOption));
    QString fileName;
    if (!box || !fontFormatForInput(sourceText(), fileName))
        return;
    QString why;
    const QStringList names = cSourceFontNames(fileName, why);
    QStringList listed;
    for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
    if (names == listed)
        return;
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(names);
}

void TImportDialog::reload()
{
    rebuildOptions();
    listSourceArrays();
    stopReading();
    const QString source = sourceText();
    if (source.isEmpty()) {
        TImportRead none;
        none.Result.Status = TFontReadStatus::CannotOpen;
        none.Result.Reason = QStringLiteral("Choose a font file.");
        showRead(std::move(none));
        return;
    }
    FReadOk = false;
    FReadCancelled = std::make_shared<std::atomic_bool>(false);
    auto *reading = new QFutureWatcher<TImportRead>(this);
    FReading = reading;
    connect(reading, &QFutureWatcherBase::finished, this, &TImportDialog::readFinished);
    reading->setFuture(QtConcurrent::run(
        [request = TImportRequest{source, optionValues(), FConverter}, cancelled = FReadCancelled] {
            return readImportSource(request, *cancelled);
        }));
    FBusyDelay->start();
    PreviewLabel->clear();
    PreviewLabel->adjustSize();
    showStatus(QStringLiteral("Reading %1...").arg(source), false);
}

void TImportDialog::readFinished()
{
    TImportRead read = FReading->future().takeResult();
    const bool acceptNow = FAcceptWhenRead;
    stopReading();
    showRead(std::move(read));
    if (acceptNow)
        accept();
}

void TImportDialog::stopReading()
{
    FBusyDelay->stop();
    ReadingBar->hide();
    StopReadingBtn->hide();
    if (!FReading)
        return;
    *FReadCancelled = true;
    FReading->disconnect(this);
    FReading->deleteLater();
    FReading = nullptr;
    FAcceptWhenRead = false;
}

void TImportDialog::showRead(TImportRead read)
{
    FRead = read.Result;
    FReadOk = FRead.ok();
    if (FReadOk)
        FSource = std::move(read.Font);
    FCells = read.Cells;
    CellsLabel->setPixmap(QPixmap::fromImage(FCells));
    CellsLabel->adjustSize();
    FCellsScroll->setVisible(!FCells.isNull());
    refresh();
}

std::vector<int> TImportDialog::selectedCodes(QString &error) const
{
    const auto codes = parseCodeSelection(CodesEdit->text(), FSource.First, FSource.Last,
                                          FSource.First, FSource.Last, error);
    return codes ? *codes : std::vector<int>();
}

void TImportDialog::showStatus(const QString &text, bool failed)
{
    StatusLabel->setText(text);
    StatusLabel->setStyleSheet(failed ? QStringLiteral("color: #b00000") : QString());
}

void TImportDialog::refresh()
{
    const bool current = !intoNewFont();
    CodesEdit->setEnabled(current);
    PlacementBox->setEnabled(current);
    CellBaselineEdit->setEnabled(current);
    FPlaced = TPlacedGlyphs();
    FPreview = QImage();
    if (isReading())
        return;
    if (!FReadOk) {
        PreviewLabel->clear();
        PreviewLabel->adjustSize();
        showStatus(FRead.Reason, true);
        return;
    }
    QString text = QStringLiteral("%1 x %2 dots, codes %3..%4")
                       .arg(FSource.Width)
                       .arg(FSource.Height)
                       .arg(FSource.First)
                       .arg(FSource.Last);
    if (FRead.GlyphsSkipped > 0)
        text +=
            QStringLiteral("; %1 glyphs without a code 0..255 skipped").arg(FRead.GlyphsSkipped);
    std::vector<std::pair<int, const std::uint8_t *>> shown;
    bool failed = false;
    if (current) {
        QString error;
        const std::vector<int> codes = selectedCodes(error);
        const int baseline = CellBaselineEdit->text().toInt();
        FPlaced = placeGlyphs(FSource, FRead.Baseline, codes, FCurrent->Width, FCurrent->Height,
                              PlacementBox->currentIndex() == 1 ? TGlyphPlacement::Baseline
                                                                : TGlyphPlacement::TopLeft,
                              baseline);
        for (const auto &[code, dots] : FPlaced.Glyphs)
            shown.emplace_back(code, dots.data());
        if (!error.isEmpty()) {
            text = error;
            failed = true;
        } else {
            text += QStringLiteral("; %1 glyphs replace the current ones").arg(codes.size());
            if (FPlaced.Cropped > 0)
                text += QStringLiteral(", %1 of them cropped").arg(FPlaced.Cropped);
        }
        showPreview(FCurrent->Width, FCurrent->Height, shown);
    } else {
        for (int code = FSource.First; code <= FSource.Last; ++code)
            shown.emplace_back(code, FSource.Glyphs[std::size_t(code)]);
        showPreview(FSource.Width, FSource.Height, shown);
    }
    showStatus(text, failed);
}

void TImportDialog::showPreview(int width, int height,
                                const std::vector<std::pair<int, const std::uint8_t *>> &glyphs)
{
    if (!glyphs.empty()) {
        TSheetGlyphs sheet;
        sheet.Width = width;
        sheet.Height = height;
        for (const auto &glyph : glyphs)
            sheet.Codes.push_back(glyph.first);
        sheet.Heading = glyphSheetHeading(newFontTitle(), width, height, sheet.Codes);
        const std::size_t size = std::size_t(width) * std::size_t(height);
        sheet.Dots = [&glyphs, size](int code, std::uint8_t *dots) {
            const auto glyph = std::lower_bound(
                glyphs.begin(), glyphs.end(), code,
                [](const auto &shown, int wanted) { return shown.first < wanted; });
            std::transform(glyph->second, glyph->second + size, dots,
                           [](std::uint8_t dot) { return dot == GlyphPixelOn ? 1 : 0; });
        };
        FPreview = drawGlyphSheet(sheet);
    }
    PreviewLabel->setPixmap(QPixmap::fromImage(FPreview));
    PreviewLabel->adjustSize();
}

void TImportDialog::accept()
{
    if (isReading()) {
        FAcceptWhenRead = true;
        return;
    }
    QString refusal;
    if (!FReadOk)
        refusal = FRead.Reason;
    else if (intoNewFont() &&
             (FSource.Width > MaxEditableFontSize || FSource.Height > MaxEditableFontSize))
        refusal = sizeRefusal(FSource.Width, FSource.Height);
    else if (!intoNewFont())
        selectedCodes(refusal);
    if (!refusal.isEmpty()) {
        showErrorMessage(refusal);
        return;
    }
    storeChoices();
    QDialog::accept();
}

void TImportDialog::done(int result)
{
    stopReading();
    QDialog::done(result);
}
