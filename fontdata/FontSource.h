#pragma once

#include "FontFile.h"

#include <QString>
#include <string>

// What the source export reports its progress to.
class TProgress {
public:
    virtual ~TProgress() = default;
    virtual void setMinimum(int value) = 0;
    virtual void setMaximum(int value) = 0;
    virtual void setPosition(int value) = 0;
};

// Writes the font's glyphs First..Last as a Pascal unit that declares them
// as an array constant, 1 for a lit dot. False when the file cannot be created;
// a short write raises EInOutError and leaves any previous file intact.
// Progress may be null.
bool WriteFontSource(const QString &FileName, const TFont &Font, int First, int Last,
                     const std::string &UnitName, const std::string &ArrayName,
                     TProgress *Progress);

// The unit's text exactly as WriteFontSource writes it.
std::string FontSourceText(const TFont &Font, int First, int Last, const std::string &UnitName,
                           const std::string &ArrayName, TProgress *Progress);
