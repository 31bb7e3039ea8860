#pragma once

#include "TColor.h"

#include <QString>

// The nine preferences of the font editor, in the order that the main
// window and the preferences dialog copy them. A new record holds the
// defaults.
struct TEditorSettings {
    TColor EditorFontOnColor = clLime;
    TColor EditorFontOffColor = clBlack;
    TColor EditorGridColor = clWhite;
    bool MouseInvert = false;
    bool AnimatedMenus = true;
    TColor PreviewFontOnColor = clLime;
    TColor PreviewFontOffColor = clGreen;
    TColor PreviewBackgroundColor = clBlack;
    int PreviewPixelSize = 4;

    bool operator==(const TEditorSettings &) const = default;
};

// Where the settings live, below HKEY_CURRENT_USER.
extern const QString EditorSettingsKey;

// Reads the nine values into Settings, creating the key when it is missing.
// Reading starts from a blank record, all zero as a new main window holds
// it, so a missing colour value counts as read and comes out black. The
// first read that fails ends it with False, leaving the values read so
// far; the caller then takes the defaults as a whole. A stored preview
// dot size outside 2..20 counts as a failed read too.
bool ReadRegistry(TEditorSettings &Settings);

// Writes the nine values; a write that fails is passed over without a
// word, as the running program keeps the new settings anyway.
void WriteRegistry(const TEditorSettings &Settings);

// Whether a dock of the main window shows, kept beside the nine values
// under its own name: a missing or unreadable value gives the default.
bool ReadDockVisible(const QString &ValueName, bool DefaultVisible);
void WriteDockVisible(const QString &ValueName, bool Visible);

// A view's zoom, kept beside the nine values under its own name. A missing
// or unreadable value, or one that isKnown refuses, gives the default.
int ReadZoom(const QString &ValueName, int DefaultZoom, bool (*isKnown)(int));
void WriteZoom(const QString &ValueName, int Zoom);
