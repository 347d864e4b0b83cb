/*
 * Builds the staff screens' small widgets by joining the colours and texts that personel_ortak
 * derives from a status, score or name with the kit's pill and a plain label. Nothing is kept
 * between calls: each builder returns a new widget. With the default null parent the caller has to
 * put the widget in a layout or own it itself.
 */
#include "app/ekranlar/personel/personel_ogeleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QTextDocument>

#include <cmath>

namespace tarvix {

QString prDuzMetinIpucu(const QString &metin) {
    // A tooltip that looks like markup is drawn as markup: the server's reason is escaped then, so
    // it reads as it was written.
    return Qt::mightBeRichText(metin) ? Qt::convertFromPlainText(metin, Qt::WhiteSpaceNormal) : metin;
}

DpxPill *prDurumPili(const QString &durum, const QString &etiket, const QString &ipucu, QWidget *ust) {
    // The colours follow the key and not the label, so a status without a label still gets its
    // class's colours.
    const PrRenk r = prDurumRengi(durum);
    const QString metin = !etiket.isEmpty() ? etiket : !durum.isEmpty() ? durum : QStringLiteral("—");
    auto *p = new DpxPill(metin, r.zemin, r.yazi, {}, ust);
    if (!ipucu.isEmpty())
        p->setToolTip(prDuzMetinIpucu(ipucu));
    return p;
}

DpxPill *prAktifPili(const QString &durum, QWidget *ust) {
    const bool aktif = durum == u"aktif";
    const PrRenk r = prDurumRengi(aktif ? QStringLiteral("aktif") : QStringLiteral("pasif"));
    return new DpxPill(aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif"), r.zemin, r.yazi, {}, ust);
}

DpxPill *prPuanRozeti(std::optional<double> puan, QWidget *ust) {
    const PrRenk r = prPuanRengi(puan);
    return new DpxPill(prPuanMetni(puan), r.zemin, r.yazi, {}, ust);
}

QLabel *prAvatar(const QString &ad, int boyut, QWidget *ust) {
    auto *l = new QLabel(prBasHarf(ad), ust);
    l->setObjectName(QStringLiteral("prAvatar"));
    l->setFixedSize(boyut, boyut);
    l->setAlignment(Qt::AlignCenter);
    // Font and corners scale with the side: 30 px gives a font size of 11 (11.4 rounded) and a
    // radius of 10, 26 px gives 10 (9.88 rounded) and 8 (26 / 3 cut off).
    l->setFont(dpxYazi(std::round(boyut * 0.38), QFont::Bold));
    l->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:%3px;")
                         .arg(Tema::stilRengi(prAvatarRengi(ad).rgba()), Tema::stilRengi(Tema::Palet::beyaz))
                         .arg(boyut / 3));
    return l;
}

} // namespace tarvix
