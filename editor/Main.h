#pragma once

#include "EditorSettings.h"
#include "FontDocument.h"
#include "GlyphSet.h"
#include "Prompts.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class TDockMenuBar;
class TDotDisplay;
class TGlyphTable;
class TGridEditor;
class TImage;
class TImportDialog;
class TPrevForm;
class TRecentFiles;
class TSampleText;

// The font editor's main window. It owns the document of the font being
// edited and the preferences, creates the views, which follow the document
// by themselves, and wires the menus to the document and the grid editor.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The font being edited, and the grid that edits its current glyph.
    TFontDocument *Document;
    TGridEditor *Editor;

    // The nine preferences.
    TEditorSettings Settings;

    // Controls.
    TDockMenuBar *MainMenu98;
    QToolBar *Toolbar971;
    QToolButton *NewBtn;
    QToolButton *OpenBtn;
    QToolButton *SaveBtn;
    QToolButton *PrevCharBtn;
    TDotDisplay *ShowChar;
    QToolButton *NextCharBtn;
    QWidget *Panel1;
    QToolButton *Left_Button;
    QToolButton *Up_Button;
    QToolButton *Down_Button;
    QToolButton *Right_Button;
    QWidget *WorkArea;
    TImage *WorkImage;
    QStatusBar *SBar1;
    QLabel *SBarPanels[4];
    QDockWidget *GlyphTableDock;
    TGlyphTable *GlyphTable;
    QDockWidget *SampleTextDock;
    TSampleText *SampleText;
    TFileDialogOptions OpenDialog1;
    TFileDialogOptions SaveDialog1;

    // Menus: MainMenu1 is what the menu bar shows; EditPMenu pops up over
    // the grid.
    QList<QMenu *> MainMenu1;
    QMenu *File1;
    QAction *New1;
    QAction *Load1;
    QMenu *OpenRecent1;
    TRecentFiles *RecentFiles;
    QAction *Save1;
    QAction *SaveAs1;
    QAction *SaveasSource1;
    QAction *Import1;
    QAction *Export1;
    QAction *Exit1;
    QMenu *Edit1;
    QAction *Undo1;
    QAction *Redo1;
    QAction *Copy1;
    QAction *Paste1;
    QAction *CharacterPreview1;
    QAction *Preferences1;
    QAction *FontProperties1;
    QAction *SetWidth1;
    QAction *FitWidths1;
    QAction *Monospace1;
    QAction *FlipHorizontal1;
    QAction *FlipVertical1;
    QAction *Rotate1801;
    QAction *RotateLeft1;
    QAction *RotateRight1;
    QList<QAction *> ToolItems; // one per entry of drawTools()
    QAction *GlyphTable1;
    QAction *SampleText1;
    QAction *PrevChar1;
    QAction *NextChar1;
    QMenu *View1;
    QAction *ZoomIn1;
    QAction *ZoomOut1;
    QAction *ZoomFit1;
    QList<QAction *> TableDotSizes; // Fit, then 1 to 8 pixels a dot
    QMenu *Help1;
    QAction *Contents1;
    QAction *About1;
    QMenu *EditPMenu;
    QAction *Copy2;
    QAction *Paste2;
    QAction *Clear1;
    QAction *Fill1;
    QAction *Invert1;

    // Start-up, layout and shutdown.
    void FormCreate();
    void FormResize();
    void FormDestroy();
    void Toolbar971DockChanged() { FormResize(); }
    void Toolbar971VisibleChanged() { FormResize(); }
    void MainMenu98DockChanged() { FormResize(); }
    void MainMenu98VisibleChanged() { FormResize(); }
    bool ReadRegistry();
    void applyMenuAnimation();

    // The current character, kept by the document.
    int currentChar() const;
    void PrevCharBtnClick();
    void NextCharBtnClick();
    void ShowCharClick();
    // Shows code as the current character, as the Select Font dialog's OK.
    void makeCurrent(int code);
    void Exit1Click();

    void UpdateStatusBar();
    void SetWindowTitle(const QString &Title);

    // The pointer on the grid image, as the grid editor takes it.
    void WorkImageMouseDown(Qt::MouseButton Button, int X, int Y);
    void WorkImageMouseMove(int X, int Y);
    void WorkImageMouseUp(Qt::MouseButton Button, int X, int Y);
    // A tool of drawTools() by its caption.
    void selectTool(const QString &caption);
    // The preview window while Character Preview is on, or nullptr.
    TPrevForm *previewWindow() const;

    // Glyph commands.
    void Clear1Click();
    void Fill1Click();
    void Invert1Click();
    void FlipHorizontal1Click();
    void FlipVertical1Click();
    void Rotate1801Click();
    void RotateLeft1Click();
    void RotateRight1Click();
    void Up_ButtonClick();
    void Down_ButtonClick();
    void Left_ButtonClick();
    void Right_ButtonClick();
    // A step is never undone or redone in the middle of a stroke.
    void Undo1Click();
    void Redo1Click();
    void Copy1Click();
    void Copy2Click() { Copy1Click(); }
    void Paste1Click();
    void Paste2Click() { Paste1Click(); }
    void CharacterPreview1Click();
    // Metrics commands, each one step.
    void FontProperties1Click();
    void SetWidth1Click();
    void FitWidths1Click();
    void Monospace1Click();

    // File commands.
    void NewFont();
    void New1Click() { NewFont(); }
    void NewBtnClick() { NewFont(); }
    void Load1Click();
    void OpenBtnClick() { Load1Click(); }
    void Save1Click();
    void SaveBtnClick() { Save1Click(); }
    void SaveAs1Click();
    void SaveasSource1Click();
    void Import1Click();
    // A font named outside the Open dialog (the command line, Open Recent,
    // a drop): FNT as Open reads it, any other readable font through the
    // import into a new font.
    void openFontFile(const QString &fileName);
    void Export1Click();
    void Preferences1Click();
    // Preferences confirmed with OK.
    void applySettings(const TEditorSettings &settings);
    void About1Click();
    // The help page, one window however often it is asked for.
    void Contents1Click();

    // Save and Save As; false when the font was not written.
    bool saveFont();
    // The Save As dialog opens on preset when one is given.
    bool saveFontAs(const QString &preset = QString());

protected:
    // A font with unsaved changes is saved, discarded or kept open.
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    QMenu *createPopupMenu() override;

private:
    void createMenus();
    // Open Recent and dropping a file on the window.
    void createFileHabits();
    void createToolBars();
    void createWorkArea();
    void createStatusBar();
    // The additions around the grid: tools, glyph commands, keys, docks.
    void createToolItems();
    void createGlyphCommands();
    // Cut, Delete and Select All of the Select tool; a picture into the glyph.
    void createSelectionItems();
    void PictureIntoGlyph(bool scaled);
    void createKeyboard();
    // Zoom of the grid and of the glyph table; the zooms kept from the
    // last run.
    void createViewMenu();
    void restoreZooms();
    void createMetricCommands();
    // The current glyph's character and advance in the fourth panel.
    void showGlyphInfo();
    void createDocks();
    // A dock's visibility as stored; changes are stored as they happen.
    void rememberVisibility(QDockWidget *dock, const QString &valueName, bool defaultVisible);
    // What can be done now follows from the document and the grid editor:
    // the one place that enables and checks the actions.
    void updateActions();
    void showCurrentChar();
    void showPointerCell();
    bool FPointerCellPending = false;
    // Writes the font in the format the name gives; no question asked.
    bool writeFont(const QString &fileName);
    // Writes the font under fileName, which it then has.
    bool saveFontTo(const QString &fileName);
    // Open's reading of a chosen file.
    void loadFontFile(const QString &fileName);
    void importFontFile(const QString &fileName);
    void startImportedFont(TImportDialog &dialog);
    void connectDocument();
    void showModified(bool modified);
    void showHistory();
    void openPreview();
    void releasePreview();
    // Asks before the current font goes; false when the user keeps it.
    bool RemoveCurrentFont();
    // A font made here (New, Import) becomes the document, not yet saved.
    void startNewFont(TFont font, const QString &title);
    // A new font not yet written anywhere: its default name may belong to
    // someone else's file.
    bool FNeverSaved = false;
    QPointer<TPrevForm> FPreview;
    QPointer<QDialog> FHelp;
};
