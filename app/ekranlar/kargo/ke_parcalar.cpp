/*
 * Builds the label screens' shared widgets from the kit's parts, and adds a few helpers for
 * refreshing them. The builders return new widgets that belong to the given parent or, without
 * one, to whoever places them. Refresh callbacks are moved into the button, link or shortcut that
 * runs them. keBolumuDegistir swaps a section's content, and the two coroutines leave an action's
 * outcome in shared memory for code that runs after it.
 */
#include "app/ekranlar/kargo/ke_parcalar.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QLabel *yazi(const QString &metin, int px, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    return dpxPikselEtiketi(metin, px, agirlik, renk, ust);
}

} // namespace

KeHataSatiri::KeHataSatiri(const QString &mesaj, std::function<void()> tekrar, QWidget *ust) : QWidget(ust) {
    auto *d = dpxYatayDuzen(this, 10, {0, 6, 0, 6});
    auto *simge = new QLabel(ikon(0xf071), this);
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 14));
    simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    d->addWidget(simge);
    mesaj_ = yazi(mesaj, 13, QFont::Normal, Tema::Palet::kirmizi700, this);
    mesaj_->setWordWrap(true);
    // The stretch gives the message all spare width, so it wraps there and the button stays at the
    // right.
    d->addWidget(mesaj_, 1);
    d->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = std::move(tekrar)}, this));
}

QString KeHataSatiri::mesaj() const {
    return mesaj_->text();
}

QWidget *keAltBaslik(const QString &baslik, const QString &altBaslik, QList<QWidget *> eylemler,
                     QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 8, {0, 4, 0, 4});
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(1);
    metinler->addWidget(yazi(baslik, 14, QFont::DemiBold, Tema::Palet::gri900, w));
    if (!altBaslik.isEmpty())
        metinler->addWidget(yazi(altBaslik, 12, QFont::Normal, Tema::Palet::gri500, w));
    d->addLayout(metinler, 1);
    // Each entry must be a real widget, since it is used without a null check. Giving it w as
    // parent makes the title row its owner.
    for (QWidget *e : eylemler) {
        e->setParent(w);
        d->addWidget(e, 0, Qt::AlignVCenter);
    }
    return w;
}

QLabel *keYazi(const QString &metin, int px, QRgb renk, QFont::Weight agirlik) {
    auto *l = new QLabel(metin);
    // Markup in the text is shown as typed, not rendered; a plain QLabel would otherwise guess the
    // format from the content.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(px);
    f.setWeight(agirlik);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return l;
}

QWidget *keBosSatir(const QString &metin, QWidget *ust) {
    auto *l = yazi(metin, 13, QFont::Normal, Tema::Palet::gri500, ust);
    l->setWordWrap(true);
    l->setContentsMargins(0, 8, 0, 8);
    return l;
}

QWidget *keKart(Ikon simge, const QString &baslik, const QString &altBaslik, std::function<void()> yenile,
                QWidget *govde, QWidget *ust) {
    // The test runs before the move, so yenile is still whole when it is checked. An empty one
    // leaves the header without a link.
    QWidget *sondaki = yenile ? new DpxBaglanti(QStringLiteral("Yenile"), std::move(yenile)) : nullptr;
    auto *b = new DpxKartBasligi(simge, QColor::fromRgba(Tema::Palet::mavi600), baslik, altBaslik, sondaki);
    auto *kart = new DpxKart(b, govde, {}, ust);
    return kart;
}

DpxModulBaslik *keEtiketBasligi(Kapsayici &oturum, const QString &secili, const QString &altBaslik,
                                std::function<void()> yenile, QWidget *ust, QList<QWidget *> onEylemler) {
    // "F5" is only the tooltip here; the key itself works once the screen has also called keF5.
    auto *yenileDugmesi = new DpxDugme({.etiket = QStringLiteral("Yenile"),
                                        .simge = Ikon{0xf2f1},
                                        .eylem = std::move(yenile),
                                        .ipucu = "F5"});
    // The screen's own actions come first and "Yenile" last. onEylemler is a copy, so adding to it
    // leaves the caller's list as it was.
    return new DpxModulBaslik(
        modulBaslikAyari(oturum, Ikon{0xf02f}, QStringLiteral("Kargo Etiketi"), altBaslik,
                         {modulSekmesi("oto", "Otomatik Yazdırma", "/kargo-etiket", 0xf013),
                          modulSekmesi("elle", "Elle Yazdır", "/kargo-etiket/elle", 0xf02a),
                          modulSekmesi("sablon", "Etiket Şablonu", "/kargo-etiket/sablon", 0xf5fd)},
                         secili, onEylemler << yenileDugmesi),
        ust);
}

// The parameters are by value, so the coroutine keeps the task and the shared result alive while
// it waits. If the task throws, the assignment is skipped and sayi stays as it was, which is how
// the reader tells a failure from a count of 0.
QCoro::Task<> keSayiyaYaz(QCoro::Task<qint64> is, std::shared_ptr<std::optional<qint64>> sayi) {
    *sayi = co_await std::move(is);
}

// The same for a task without a result: the flag is set only after the wait ends without an
// exception.
QCoro::Task<> keBayrakla(QCoro::Task<> is, std::shared_ptr<bool> oldu) {
    co_await std::move(is);
    *oldu = true;
}

// The key works while the focus is on ekran or a widget inside it, so other screens in the same
// window do not react. The shortcut belongs to ekran and goes with it.
void keF5(QWidget *ekran, std::function<void()> tazele) {
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), ekran);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f5, &QShortcut::activated, ekran, std::move(tazele));
}

// Needs a layout on yer. Every direct child is removed, so yeni must not be a child of yer yet, or
// it would be deleted with the old ones.
void keBolumuDegistir(QWidget *yer, QWidget *yeni) {
    QLayout *d = yer->layout();
    for (QWidget *eski : yer->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // deleteLater() waits for the event loop, which lets a button inside the old part call
        // this from its own click. Until then the old part would still be drawn, hence hide()
        // first.
        eski->hide();
        d->removeWidget(eski);
        eski->deleteLater();
    }
    if (yeni)
        d->addWidget(yeni);
}

} // namespace tarvix
