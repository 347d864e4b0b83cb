/*
 * Draws the chosen attachments as a row of chips and words the refusals. The chips keep nothing in
 * step by themselves: a change to the list or to etkin shows only after another call. The remove
 * button merely reports through kaldir, and its chip stays until the caller draws the row again.
 */
#include "app/ekranlar/destek/ekran/destek_ek_cipleri.h"

#include "app/core/duz_metin.h"
#include "app/kit/dpx_dosya_adi.h"
#include "app/core/tema.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_etiketi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QStringList>

namespace tarvix {

namespace P = Tema::Palet;

void destekEkCipleriniCiz(QLayout *duzen, const QList<DestekEkAdayi> &ekler, bool etkin,
                          const std::function<void(const DestekEkAdayi &)> &kaldir) {
    // Emptied first, or a second call would add its chips after the old ones.
    dpxDuzeniBosalt(duzen);
    for (const DestekEkAdayi &e : ekler) {
        auto *cip = new QFrame;
        cip->setObjectName(QStringLiteral("destekCip"));
        cip->setMaximumWidth(280);
        cip->setStyleSheet(
            QStringLiteral("#destekCip { background: %1; border: 1px solid %2; border-radius: 8px; }")
                .arg(Tema::stilRengi(P::gri50), Tema::stilRengi(P::gri200)));
        auto *cd = dpxYatayDuzen(cip, -1, {8, 4, 4, 4});
        cd->addWidget(new IkonEtiketi(Ikon{e.tur == DestekEkTuru::pdf ? char32_t(0xf1c1) : char32_t(0xf1c5)},
                                      13, QColor::fromRgb(P::gri600)));
        // The name as every file list draws it, cut in its middle; the size beside it stays whole.
        auto *ad = new DpxDosyaAdi(e.ad);
        ad->setObjectName(QStringLiteral("destekCipAdi"));
        ad->setToolTip(ad->tamMetin() + QStringLiteral(" · ") + destekBoyutMetni(e.boyut()));
        cd->addWidget(ad, 1);
        auto *boyut = new QLabel(QStringLiteral("· ") + destekBoyutMetni(e.boyut()));
        boyut->setTextFormat(Qt::PlainText);
        cd->addWidget(boyut);
        auto *dugme = new DpxDugme(
            {.simge = Ikon{0xf00d}, .ipucu = QStringLiteral("Kaldır"), .ic = QMargins(4, 2, 4, 2)});
        dugme->setEnabled(etkin);
        // The chip goes with the list it is drawn from: the button keeps its own copy.
        dugme->setEylem([kaldir, kopya = e] { kaldir(kopya); });
        cd->addWidget(dugme);
        // The chip is made without a parent; addWidget hands it to the widget that duzen is set
        // on.
        duzen->addWidget(cip);
    }
}

QString destekRetMetni(const QList<DestekEkReddi> &retler) {
    // The heading is put in before any refusal is looked at, so an empty list gives "Eklenmedi:"
    // alone; a caller with nothing refused has to check that itself.
    QStringList satirlar{QStringLiteral("Eklenmedi:")};
    for (const DestekEkReddi &r : retler)
        satirlar << gorunenAd(r.ad) + QStringLiteral(" — ") + r.neden;
    return satirlar.join(u'\n');
}

} // namespace tarvix
