#include "PictureModuleLoader.h"

#include "ProgramVersion.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace {

using TModuleEntry = const TPictureCodec *(*)(const char *programVersion);

QString modulePath()
{
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    return QDir(QFileInfo(program.symLinkTarget()).absolutePath())
        .absoluteFilePath(QStringLiteral(PICTURE_MODULE));
}

} // namespace

const TPictureCodec *loadPictureModule(QString &error)
{
    const QString path = QDir::cleanPath(modulePath());
    // Kept loaded for the rest of the run: the codec's functions live there.
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = QStringLiteral("the picture module cannot be loaded (%1)")
                    .arg(QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    const auto entry = reinterpret_cast<TModuleEntry>(dlsym(module, "dotsmithPictureCodec"));
    const TPictureCodec *codec = entry ? entry(ProgramVersion) : nullptr;
    if (!codec)
        error = QStringLiteral("%1 is not the picture module of this version").arg(path);
    return codec;
}
