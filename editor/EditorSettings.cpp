#include "EditorSettings.h"

#include "NewReg.h"

const QString EditorSettingsKey = QStringLiteral("SOFTWARE\\Norrvik\\Dotsmith");

namespace {

constexpr TEditorSettings BlankSettings{0, 0, 0, false, false, 0, 0, 0, 0};

// The preview dot sizes the preferences offer; a hand-edited value beyond
// them would make the preview window absurdly large.
constexpr int MinPreviewPixelSize = 2;
constexpr int MaxPreviewPixelSize = 20;

} // namespace

bool ReadRegistry(TEditorSettings &Settings)
{
    TNewRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (!reg.SelectKey(EditorSettingsKey))
        return false;
    Settings = BlankSettings;
    return reg.GetBool("MouseInvert", Settings.MouseInvert) &&
           reg.GetBool("AnimatedMenus", Settings.AnimatedMenus) &&
           reg.GetColor("EditorFontOnColor", Settings.EditorFontOnColor) &&
           reg.GetColor("EditorFontOffColor", Settings.EditorFontOffColor) &&
           reg.GetColor("EditorGridColor", Settings.EditorGridColor) &&
           reg.GetColor("PreviewFontOnColor", Settings.PreviewFontOnColor) &&
           reg.GetColor("PreviewFontOffColor", Settings.PreviewFontOffColor) &&
           reg.GetColor("PreviewBackgroundColor", Settings.PreviewBackgroundColor) &&
           reg.GetInteger("PreviewPixelSize", Settings.PreviewPixelSize) &&
           Settings.PreviewPixelSize >= MinPreviewPixelSize &&
           Settings.PreviewPixelSize <= MaxPreviewPixelSize;
}

void WriteRegistry(const TEditorSettings &Settings)
{
    TNewRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (!reg.SelectKey(EditorSettingsKey))
        return;
    reg.PutBool("MouseInvert", Settings.MouseInvert);
    reg.PutBool("AnimatedMenus", Settings.AnimatedMenus);
    reg.PutColor("EditorFontOnColor", Settings.EditorFontOnColor);
    reg.PutColor("EditorFontOffColor", Settings.EditorFontOffColor);
    reg.PutColor("EditorGridColor", Settings.EditorGridColor);
    reg.PutColor("PreviewFontOnColor", Settings.PreviewFontOnColor);
    reg.PutColor("PreviewFontOffColor", Settings.PreviewFontOffColor);
    reg.PutColor("PreviewBackgroundColor", Settings.PreviewBackgroundColor);
    reg.PutInteger("PreviewPixelSize", Settings.PreviewPixelSize);
}

bool ReadDockVisible(const QString &ValueName, bool DefaultVisible)
{
    TNewRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    bool visible = DefaultVisible;
    if (reg.SelectKey(EditorSettingsKey))
        reg.GetBool(ValueName, visible);
    return visible;
}

void WriteDockVisible(const QString &ValueName, bool Visible)
{
    TNewRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (reg.SelectKey(EditorSettingsKey))
        reg.PutBool(ValueName, Visible);
}

int ReadZoom(const QString &ValueName, int DefaultZoom, bool (*isKnown)(int))
{
    TNewRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    int zoom = DefaultZoom;
    if (!reg.SelectKey(EditorSettingsKey) || !reg.GetInteger(ValueName, zoom) || !isKnown(zoom))
        return DefaultZoom;
    return zoom;
}

void WriteZoom(const QString &ValueName, int Zoom)
{
    TNewRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (reg.SelectKey(EditorSettingsKey))
        reg.PutInteger(ValueName, Zoom);
}
