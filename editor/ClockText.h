#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// The time in the locale's long time format with any time zone left out,
// for example 14:05:09 or 2:05:09 PM.
QString clockText(const QTime &time, const QLocale &locale = QLocale::system());

// A time format with its time zone fields ("t" outside quotes) removed.
QString withoutTimeZone(const QString &format);
