#include "FuzzTargets.h"
#include "RegistryHive.h"

void fuzzHiveText(const std::uint8_t *data, std::size_t size)
{
    RegistryHive hive(QStringLiteral("HKEY_CURRENT_USER"));
    QString error;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!RegistryHive::parse(text, hive, error)) {
        fuzzCheck(!error.isEmpty(), "a refused hive says why");
        return;
    }
    const QByteArray written = hive.serialize();
    RegistryHive again(QStringLiteral("HKEY_CURRENT_USER"));
    fuzzCheck(RegistryHive::parse(written, again, error), "a written hive reads back");
    fuzzCheck(again.serialize() == written, "a written hive reads back the same");
}
