/*
 * Builds the small widgets that the list cards are put together from, and sends a new record to
 * the server. The icon button is the base: the save and cancel pair is two of them, and an empty
 * action is what turns a button off. The widget helpers keep no state, so a caller draws again by
 * emptying its holder and building new ones. The create is a coroutine that touches no widget and
 * hands back a plain result for the caller to show.
 */
#include "app/ekranlar/personel/organizasyon_ortak.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_islem.h"
#include "app/ekranlar/personel/personel_ogeleri.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

namespace tarvix {

// An empty eylem decides both the look and the behaviour: the button is pale whatever renk says,
// gets no click handler and is disabled. A renk of 0 counts as no choice, so fully transparent
// black cannot be asked for.
QWidget *prIkonDugme(Ikon simge, const QString &ipucu, std::function<void()> eylem, QRgb renk, QWidget *ust) {
    auto *d = new QToolButton(ust);
    d->setAutoRaise(true);
    d->setToolTip(prDuzMetinIpucu(ipucu));
    d->setAccessibleName(ipucu);
    d->setText(QString::fromUcs4(&simge.kod, 1));
    d->setFont(ikonYaziTipi(simge.stil, 12));
    d->setFixedSize(28, 28);
    const QRgb r = !eylem ? Tema::Palet::gri300 : (renk ? renk : Tema::Palet::gri500);
    d->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; border-radius: 6px; }"
                                    "QToolButton:hover:enabled { background: %2; }")
                         .arg(Tema::stilRengi(r), Tema::stilRengi(Tema::Palet::gri100)));
    if (eylem)
        QObject::connect(d, &QToolButton::clicked, d, [eylem] { eylem(); });
    else
        d->setEnabled(false);
    // A disabled button shows no tooltip; the lock's reason must still be read under the mouse.
    d->setAttribute(Qt::WA_AlwaysShowToolTips);
    return d;
}

QWidget *satirDuzenDugmeleri(bool mesgul, std::function<void()> kaydet, std::function<void()> vazgec,
                             QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 2);
    d->addStretch(1);
    // The action is dropped while mesgul, so a second click cannot send the save again or leave
    // the edit during it.
    d->addWidget(prIkonDugme(kOrgTik, QStringLiteral("Kaydet"), mesgul ? nullptr : std::move(kaydet),
                             Tema::Palet::yesil600, w));
    d->addWidget(
        prIkonDugme(kOrgCarpi, QStringLiteral("Vazgeç"), mesgul ? nullptr : std::move(vazgec), 0, w));
    return w;
}

QWidget *prPersonelSayisi(qint64 aktif, qint64 pasif, QWidget *ust) {
    QString metin = QStringLiteral("<b>%1</b>").arg(aktif);
    // With 3 active and 2 passive the text reads "3 +2 pasif"; with none passive it is just the
    // bold 3.
    if (pasif > 0)
        metin += QStringLiteral("<span style=\"color:%1\"> +%2 pasif</span>")
                     .arg(Tema::stilRengi(Tema::Palet::gri500))
                     .arg(pasif);
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::RichText);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QWidget *orgIkiSutun(QWidget *ekleKarti, QWidget *listeKarti, QWidget *ust) {
    if (!ekleKarti) {
        listeKarti->setParent(ust);
        return listeKarti;
    }
    DpxIkiSutun::Ayar ayar;
    ayar.ana = listeKarti;
    ayar.yan = ekleKarti;
    ayar.esik = 1100;
    ayar.yanGenislik = 340;
    ayar.dar = DpxIkiSutun::Dar::alta;
    ayar.yanBasta = true;
    ayar.aralik = 14;
    return new DpxIkiSutun(ayar, ust);
}

void orgBosalt(QWidget *w) {
    QLayout *d = w->layout();
    while (QLayoutItem *o = d->takeAt(0)) {
        // takeAt hands the item over, so it is deleted here, while its widget waits for
        // deleteLater: the click that led to the redraw may still be running inside it.
        if (QWidget *c = o->widget())
            c->deleteLater();
        delete o;
    }
}

QLabel *orgHucre(const QString &metin, QWidget *ust, bool kalin, bool sag) {
    auto *l = new QLabel(ust);
    // Names and descriptions are the server's: never read as markup.
    l->setTextFormat(Qt::PlainText);
    // The bold flag is set before measuring, since bold letters are usually wider; measured in the
    // normal font, a bold text could pass 260 pixels.
    QFont f = l->font();
    f.setBold(kalin);
    l->setFont(f);
    l->setText(QFontMetrics(f).elidedText(metin, Qt::ElideRight, 260));
    if (sag)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel *orgBaslikHucresi(const QString &metin, QWidget *ust, bool sag) {
    auto *l = new QLabel(buyukHarf(metin), ust);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; font-weight: 600;")
                         .arg(Tema::stilRengi(Tema::Palet::gri500)));
    if (sag)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QCoro::Task<OrgEklemeSonucu> orgEkle(Kapsayici &oturum, PrYazim yazim) {
    Kapsayici *k = &oturum;
    PersonelYazmalar *yazmalar = &personelYazmalarProvider(oturum);
    QCoro::Task<PrYanit> gorev =
        prYanit([yazmalar, yazim] { return PersonelYazmalar::mesajla(yazmalar, yazim); });
    // The view may close while this waits, so what follows uses the session and not a widget.
    const PrYanit yanit = co_await std::move(gorev);
    OrgEklemeSonucu sonuc;
    if (!yanit.hata) {
        sonuc.metin = yanit.mesaj;
        sonuc.tamam = true;
        prTazele(*k);
        co_return sonuc;
    }
    const PersonelHata h = PersonelHata::den(yanit.hata);
    sonuc.metin = h.message();
    for (const auto &[alan, m] : h.hatalar())
        if (alan == QLatin1String("ad"))
            sonuc.metin = m;
    // Whether an open create was stored shows in the reloaded list.
    if (h.belirsiz()) {
        sonuc.metin += QLatin1Char(' ') + PersonelHata::kListeyiYenile;
        prTazele(*k);
    }
    co_return sonuc;
}

} // namespace tarvix
