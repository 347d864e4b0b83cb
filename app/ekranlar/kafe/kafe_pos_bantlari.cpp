/*
 * Builds two notice bands and prepares the texts and button settings that belong to them. The two
 * free functions only read the call list or the QR state and return a value, so they need no
 * widget. The band classes create their children once in the constructor and paint their own
 * background in paintEvent. They keep no members to update, so a changed call list needs a new
 * band.
 */
#include "app/ekranlar/kafe/kafe_pos_bantlari.h"

#include "app/core/tema.h"
#include "app/ekranlar/kafe/kafe_pos_gorunum.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tarvix {

QString kafeCagriBandiMetni(const QList<KafeQrCagri> &cagrilar) {
    const auto masa = [](const KafeQrCagri &c) {
        return c.masaAdi.isEmpty() ? QStringLiteral("Masa") : c.masaAdi;
    };
    // A single call is spelled out: table "Bahçe 3" asking for the bill with the payment label
    // "Kart" gives "Bahçe 3 hesap istiyor · Kart".
    if (cagrilar.size() == 1) {
        const KafeQrCagri &c = cagrilar.first();
        return masa(c) + QLatin1Char(' ') +
               (c.hesap() ? QStringLiteral("hesap istiyor") : QStringLiteral("garson çağırıyor")) +
               (c.odemeEtiketi.isEmpty() ? QString() : QStringLiteral(" · ") + c.odemeEtiketi);
    }
    QStringList adlar;
    // The names stop at four while the count covers the whole list: six calls read "6 açık çağrı:
    // " and four names. mid takes what there is when the list is shorter.
    for (const KafeQrCagri &c : cagrilar.mid(0, 4))
        adlar << masa(c);
    return QString::number(cagrilar.size()) + QStringLiteral(" açık çağrı: ") +
           adlar.join(QStringLiteral(", "));
}

std::optional<KafeBaslikDugmesi::Ayar> kafeQrDugmeAyari(const KafeQrDurumu &d, std::function<void()> eylem) {
    const int sayi = int(d.kuyruk.bekleyenler().size() + d.kuyruk.acikCagrilar().size());
    // One reason is enough to keep the button: QR ordering on, something waiting, an order of
    // whatever state in the queue, or the open panel, which the button has to be able to close.
    if (d.kuyruk.mod == KafeQrMod::kapali && sayi == 0 && d.kuyruk.siparisler.isEmpty() && !d.panelAcik)
        return std::nullopt;
    return KafeBaslikDugmesi::Ayar{.simge = pos::kQr,
                                   .etiket = d.panelAcik ? QStringLiteral("QR paneli kapat")
                                                         : QStringLiteral("QR sipariş"),
                                   .eylem = std::move(eylem),
                                   .sayi = sayi,
                                   .sayiAnahtari = QStringLiteral("kafe-qr-rozet"),
                                   .birincil = sayi > 0,
                                   .etiketiKoru = true,
                                   .ikonRengi = kfTonLacivert.on};
}

namespace kafe {

namespace {

// A band's buttons are a row's height, not a touch key's: the band takes no more of the ticket's
// room than its line needs (at 1100×700 the waiter's actions stay above the fold).
constexpr qreal kBantDugmesi = 32;

QLabel *simge(Ikon i, QRgb renk) {
    auto *l = dpxDuzEtiket(ikon(i.kod));
    l->setFont(ikonYaziTipi(i.stil, 15));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

} // namespace

YaziciYetkiBandi::YaziciYetkiBandi(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-yazici-yetki-uyari"));
    auto *d = dpxYatayDuzen(this, 10, {16, 8, 16, 8});
    // The icon stays at the top when the text beside it grows taller than one line.
    d->addWidget(simge(pos::kYazici, KfPalet::beyaz), 0, Qt::AlignTop);
    d->addWidget(kfEtiket(QStringLiteral(
                              "Bu bilgisayar mutfak/bar fişi yazıcısı, ancak oturumdaki kullanıcının mutfak "
                              "yetkisi (zelpa_kafem.kitchen) yok: mutfak fişleri BASILMIYOR. Mutfak yetkili "
                              "kullanıcıyla giriş yapın."),
                          dpxYazi(13, QFont::Bold), KfPalet::beyaz),
                 1);
}

void YaziciYetkiBandi::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), kfRenk(KfPalet::tehlike));
}

CagriBandi::CagriBandi(QList<KafeQrCagri> cagrilar, std::function<void(const KafeQrCagri &)> gordum,
                       std::function<void()> goster, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-cagri-bandi"));
    auto *d = dpxYatayDuzen(this, 10, {16, 4, 12, 4});
    d->addWidget(simge(pos::kZil, kfTonUyari.on));
    auto *metin = new KfYazi(kafeCagriBandiMetni(cagrilar), dpxYazi(13, QFont::Bold), kfRenk(kfTonUyari.on));
    metin->setObjectName(QStringLiteral("kafe-cagri-bandi-metin"));
    d->addWidget(metin, 1);
    // With several calls a single "Gördüm" could not tell which one was seen, so it needs exactly
    // one call and a handler to receive it.
    if (cagrilar.size() == 1 && gordum) {
        // The button's handler outlives the constructor's list, so it holds its own copy of the
        // call.
        const KafeQrCagri c = cagrilar.first();
        auto *b = new KfDugme({.etiket = QStringLiteral("Gördüm"),
                               .simge = pos::kTamam,
                               .eylem = [gordum, c] { gordum(c); },
                               .tur = KfDugmeTuru::ikincil,
                               .yukseklik = kBantDugmesi});
        b->setObjectName(QStringLiteral("kafe-cagri-gordum"));
        d->addWidget(b);
    }
    auto *g = new KfDugme({.etiket = QStringLiteral("Göster"),
                           .eylem = goster,
                           .tur = KfDugmeTuru::ikincil,
                           .yukseklik = kBantDugmesi});
    g->setObjectName(QStringLiteral("kafe-cagri-goster"));
    d->addWidget(g);
}

void CagriBandi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), kfRenk(kfTonUyari.zemin));
    p.setPen(kfRenk(kfTonUyari.kenar));
    // The border lies on the last pixel row inside the band: y is 39 for a height of 40.
    p.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace kafe

} // namespace tarvix
