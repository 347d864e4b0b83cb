/*
 * Turns a snapshot of the tray's state into the texts and rows the tray shows. The tooltip and the
 * menu both walk the snapshot's shares in list order and skip them when nobody is signed in; the
 * fixed parts stay either way. The signature works on finished rows, submenus included, and
 * flattens them into one string that can be compared with an earlier one.
 */
#include "app/kabuk/tepsi_menusu.h"

#include <QStringList>

namespace tarvix {

namespace {

QString turAdi(TepsiOgeTuru tur) {
    switch (tur) {
    case TepsiOgeTuru::normal:
        return QStringLiteral("normal");
    case TepsiOgeTuru::ayirici:
        return QStringLiteral("separator");
    case TepsiOgeTuru::altMenu:
        return QStringLiteral("submenu");
    case TepsiOgeTuru::onayKutusu:
        return QStringLiteral("checkbox");
    }
    return {};
}

// Keys and labels may hold the signature's own marks: escaped, two different menus never meet.
QString imzaMetni(const QString &metin, bool var) {
    // Separators pass false here. Their type field already differs, so a row whose key is the word
    // "null" is not taken for one.
    if (!var)
        return QStringLiteral("null");
    QString sonuc;
    for (const QChar c : metin) {
        // The key a|b becomes a\|b. The backslash is escaped too, or a label ending in one would
        // swallow the mark after it.
        if (c == u'\\' || c == u'|' || c == u';' || c == u'[' || c == u']')
            sonuc.append(u'\\');
        sonuc.append(c);
    }
    return sonuc;
}

} // namespace

QString tepsiIpucu(const TepsiBilgisi &bilgi) {
    QStringList satirlar{QStringLiteral("Tarvix")};
    if (bilgi.girisYapildi) {
        // Two passes, so a cut at the length limit drops states before it drops waiting work.
        for (const TepsiKatkisi &k : bilgi.katkilar)
            satirlar.append(k.bekleyenler);
        for (const TepsiKatkisi &k : bilgi.katkilar)
            satirlar.append(k.durumlar);
    }
    return tepsiIpucuSiniri(satirlar.join(u'\n'));
}

QList<TepsiOgesi> tepsiMenusu(const TepsiBilgisi &bilgi, const TepsiAnahtarlari &anahtarlar) {
    QList<TepsiOgesi> ogeler{tepsiOgesi(QStringLiteral("ac"), QStringLiteral("Tarvix’u aç"))};
    if (bilgi.girisYapildi)
        for (const TepsiKatkisi &k : bilgi.katkilar) {
            // A share without rows would leave two separators in a row.
            if (k.ogeler.isEmpty())
                continue;
            ogeler.append(tepsiAyirici());
            ogeler.append(k.ogeler);
        }
    ogeler.append(tepsiAyirici());
    ogeler.append(tepsiOnayKutusu(QStringLiteral("arka"), QStringLiteral("Kapatınca arka planda çalış"),
                                  anahtarlar.arkaPlan));
    ogeler.append(tepsiOnayKutusu(QStringLiteral("oto"), QStringLiteral("Sistem açılışında başlat"),
                                  anahtarlar.otoBaslat));
    ogeler.append(tepsiOgesi(QStringLiteral("guncelle"), QStringLiteral("Güncellemeleri denetle")));
    ogeler.append(tepsiAyirici());
    ogeler.append(tepsiOgesi(QStringLiteral("cik"), QStringLiteral("Çıkış")));
    return ogeler;
}

QString tepsiImzasi(const QList<TepsiOgesi> &ogeler) {
    QStringList parcalar;
    for (const TepsiOgesi &o : ogeler) {
        const bool ayiriciMi = o.tur == TepsiOgeTuru::ayirici;
        // A ticked box gives checkbox|key|label|true|false[]. A row without a check mark writes
        // null, which keeps it apart from an unticked one.
        parcalar.append(
            turAdi(o.tur) + u'|' + imzaMetni(o.anahtar, !ayiriciMi) + u'|' + imzaMetni(o.etiket, !ayiriciMi) +
            u'|' +
            (o.isaretli ? QString::fromLatin1(*o.isaretli ? "true" : "false") : QStringLiteral("null")) +
            u'|' + QString::fromLatin1(o.devreDisi ? "true" : "false") + u'[' + tepsiImzasi(o.altOgeler) +
            u']');
    }
    return parcalar.join(u';');
}

} // namespace tarvix
