// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/FontHeight.h"

#include <QFontMetrics>
#include <QHash>

namespace {

struct SizeKey {
    QString family;
    int height;
    bool bold;
    bool italic;
    bool operator==(const SizeKey&) const = default;
};

size_t qHash(const SizeKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.family, k.height, k.bold, k.italic);
}

int PixelSizeFor(const QFont& font, int height)
{
    static QHash<SizeKey, int> cache;
    const SizeKey key{font.family(), height, font.bold(), font.italic()};
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QFont probe(font);
    int size = height;
    for (; size > 1; --size) {
        probe.setPixelSize(size);
        if (QFontMetrics(probe).height() <= height)
            break;
    }
    cache.insert(key, size);
    return size;
}

}  // namespace

void SetFontHeight(QFont& font, int height)
{
    font.setPixelSize(PixelSizeFor(font, height < 1 ? 1 : height));
}

QFont FontOfHeight(const QString& family, int height, bool bold)
{
    QFont font(family);
    font.setBold(bold);
    SetFontHeight(font, height);
    return font;
}
