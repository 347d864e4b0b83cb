#include "app/ekranlar/ortak/istek_kimligi.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace tarvix {

namespace {

QString base36(quint64 n) {
    return QString::number(n, 36);
}

bool base36Harf(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z');
}

// The ids are read by hand, not by a pattern: pending files check them at sign-in, and the
// expression engine would come into the shell's memory with the first one.
bool hepsi(QStringView parca, bool (*uyar)(QChar)) {
    for (const QChar c : parca)
        if (!uyar(c))
            return false;
    return true;
}

} // namespace

QString istekKimligi(QStringView onek) {
    QString sonek;
    for (int i = 0; i < 12; ++i)
        sonek += base36(QRandomGenerator::system()->bounded(36));
    return onek.toString() + base36(quint64(QDateTime::currentMSecsSinceEpoch())) + u'-' + sonek;
}

bool istekKimligiSonekiGecerli(QStringView metin) {
    const qsizetype cizgi = metin.indexOf(u'-');
    if (cizgi < 1 || cizgi > 13 || metin.size() - cizgi - 1 != 12)
        return false;
    return hepsi(metin.left(cizgi), base36Harf) && hepsi(metin.mid(cizgi + 1), base36Harf);
}

bool onekliIstekKimligiGecerli(QStringView metin) {
    const qsizetype cizgi = metin.indexOf(u'-');
    if (cizgi < 1 || cizgi > 8)
        return false;
    const auto harf = [](QChar c) {
        return c.unicode() >= u'a' && c.unicode() <= u'z';
    };
    return hepsi(metin.left(cizgi), harf) && istekKimligiSonekiGecerli(metin.mid(cizgi + 1));
}

} // namespace tarvix
