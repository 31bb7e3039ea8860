#pragma once

#include "Registry.h"
#include "TColor.h"

#include <QObject>
#include <QString>

// Registry access that never raises: every operation opens CurrentKey
// under RootKey afresh, and any failure of the platform becomes a False
// result. A failed read leaves Value as it was.
class TNewRegistry : public QObject {
public:
    explicit TNewRegistry(QObject *Owner = nullptr);

    HKEY RootKey() const { return FRootKey; }
    void SetRootKey(HKEY Value) { FRootKey = Value; }
    QString CurrentKey() const { return FCurrentKey; }
    void SetCurrentKey(const QString &Value) { FCurrentKey = Value; }

    // Makes Key current and opens it, creating it and every key above it.
    bool SelectKey(const QString &Key);

    // A Boolean is a REG_DWORD: 1 or 0 written, any non-zero number read as True.
    bool GetBool(const QString &Name, bool &Value);
    bool PutBool(const QString &Name, bool Value);
    bool GetInteger(const QString &Name, int &Value);
    bool PutInteger(const QString &Name, int Value);
    // A colour is REG_BINARY, its bytes little-endian. A missing value reads
    // as success with Value unchanged; a value that is not binary or is
    // longer than 4 bytes is a failure.
    bool GetColor(const QString &Name, TColor &Value);
    bool PutColor(const QString &Name, TColor Value);

private:
    HKEY FRootKey = HKEY_CURRENT_USER;
    QString FCurrentKey;
};
