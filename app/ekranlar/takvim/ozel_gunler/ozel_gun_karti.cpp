#include "app/ekranlar/takvim/ozel_gunler/ozel_gun_karti.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/rapor/tk_rapor.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QLabel *etiket(const QString &m, qreal boyut, QRgb renk, QFont::Weight agirlik = QFont::Normal) {
    auto *e = dpxDuzEtiket(m);
    e->setTextFormat(Qt::PlainText);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return e;
}

} // namespace

QRgb tkOzelGunRengi(const TkOzelGun &g) {
    if (const std::optional<quint32> r = tkRenk(g.renkHam()))
        return *r;
    return tkTatilTurRengi(g.tur());
}

QString tkOzelGunHaftaGunu(const TkOzelGun &g) {
    const std::optional<QDateTime> b = g.baslangic();
    return b ? buyukHarf(tkGunAdi(b->date().dayOfWeek())) : QString();
}

QString OzelGunKarti::_aralik(const TkOzelGun &g) {
    const std::optional<QDateTime> b = g.baslangic();
    if (!b) {
        // A day of year 0000 is the server's way of writing none.
        const QString t = g.tarih().trimmed();
        return t.isEmpty() || t.startsWith(QLatin1String("0000")) ? QStringLiteral("—") : tkTarih(t);
    }
    const QDate bas = b->date();
    const std::optional<QDateTime> s = g.bitis();
    const QDate bit = s ? s->date() : bas;
    if (!g.cokGunlu() || bit <= bas)
        return tkKisaTarihYil(bas);
    if (bas.year() != bit.year())
        return tkKisaTarihYil(bas) + QStringLiteral(" – ") + tkKisaTarihYil(bit);
    if (bas.month() == bit.month())
        return QString::number(bas.day()) + QStringLiteral("–") + tkKisaTarihYil(bit);
    return QString::number(bas.day()) + u' ' + tkKisaTarihYil(bas).section(u' ', 1, 1) +
           QStringLiteral(" – ") + tkKisaTarihYil(bit);
}

std::pair<QString, QRgb> OzelGunKarti::_kalan(const TkOzelGun &g, const QDate &bugun) {
    const std::optional<QDateTime> b = g.baslangic();
    if (!b)
        return {QString(), gri400};
    const qint64 d = bugun.daysTo(b->date());
    if (d > 0)
        return {tkKalanMetni(d), mavi600};
    if (d == 0)
        return {QStringLiteral("Bugün"), yesil700};
    const std::optional<QDateTime> s = g.bitis();
    const qint64 e = bugun.daysTo(s ? s->date() : b->date());
    if (e >= 0)
        return {QStringLiteral("Devam ediyor"), yesil700};
    if (e == -1)
        return {QStringLiteral("Dün"), gri400};
    return {QString::number(-e) + QStringLiteral(" gün önce"), gri400};
}

UlkeRozeti::UlkeRozeti(const QString &kod, const std::optional<QString> &ad, QWidget *ust) : QWidget(ust) {
    auto *d = new QHBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    QLabel *e = etiket(kod.isEmpty() ? QStringLiteral("—") : kod, 11, gri600, QFont::Bold);
    e->setContentsMargins(7, 2, 7, 2);
    e->setStyleSheet(e->styleSheet() +
                     QStringLiteral("background: %1; border-radius: 6px;").arg(Tema::stilRengi(gri100)));
    d->addWidget(e);
    if (ad && !ad->isEmpty())
        setToolTip(*ad);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

OzelGunKarti::OzelGunKarti(const TkOzelGun &g, const std::optional<QString> &ulkeAdi, const QDate &bugun,
                           QWidget *ust)
    : QWidget(ust), renk_(tkOzelGunRengi(g)) {
    setObjectName(QStringLiteral("tk-ozel-gun-karti"));
    auto *d = new QVBoxLayout(this);
    d->setContentsMargins(16, 12, 12, 12);
    d->setSpacing(6);
    auto *ust1 = new QHBoxLayout;
    auto *tarih = new QVBoxLayout;
    tarih->setSpacing(1);
    tarih->addWidget(etiket(_aralik(g), 13, gri900, QFont::Bold));
    const QString gun = tkOzelGunHaftaGunu(g);
    if (!gun.isEmpty())
        tarih->addWidget(etiket(gun, 10.4, gri400, QFont::Bold));
    ust1->addLayout(tarih, 1);
    ust1->addWidget(new UlkeRozeti(g.ulke(), ulkeAdi), 0, Qt::AlignTop);
    d->addLayout(ust1);
    QLabel *baslik =
        etiket(g.baslik().isEmpty() ? QStringLiteral("—") : g.baslik(), 13.2, gri900, QFont::Bold);
    baslik->setWordWrap(true);
    baslik->setMaximumHeight(baslik->fontMetrics().lineSpacing() * 2 + 2);
    d->addWidget(baslik);
    if (!g.ingilizce().isEmpty())
        d->addWidget(etiket(g.ingilizce(), 11, gri400));
    auto *piller = new QWidget;
    auto *pd = new SarmaliDuzen(6, 6, false, piller);
    pd->setContentsMargins(0, 0, 0, 0);
    pd->addWidget(new DpxPill(tkTatilTurPili(g.tur())));
    pd->addWidget(new DpxPill(tkKaynakPili(g.kaynak())));
    if (g.yillikTekrar())
        pd->addWidget(new DpxPill({.metin = QStringLiteral("Yıllık"),
                                   .arka = QColor::fromRgba(Tema::saydam(zumrut500, 0x1A)),
                                   .yazi = QColor::fromRgba(zumrut500),
                                   .ikon = Ikon{0xf01e}}));
    if (!g.aktif())
        pd->addWidget(new DpxPill({.metin = QStringLiteral("Pasif"),
                                   .arka = QColor::fromRgba(gri100),
                                   .yazi = QColor::fromRgba(gri400)}));
    d->addWidget(piller);
    const auto [kalan, renk] = _kalan(g, bugun);
    if (!kalan.isEmpty()) {
        auto *satir = new QHBoxLayout;
        satir->setSpacing(5);
        satir->addWidget(new IkonEtiketi(Ikon{0xf017}, 10.5, QColor::fromRgba(renk)));
        QLabel *k = etiket(kalan, 11.5, renk, QFont::DemiBold);
        k->setObjectName(QStringLiteral("tk-kalan"));
        satir->addWidget(k, 1);
        d->addLayout(satir);
    }
    d->addStretch(1);
}

void OzelGunKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath yol;
    yol.addRoundedRect(r, 12, 12);
    p.setPen(QPen(QColor::fromRgba(Tema::kartKenari), 1));
    p.setBrush(QColor::fromRgba(beyaz));
    p.drawPath(yol);
    p.setClipPath(yol);
    p.fillRect(QRectF(r.left(), r.top(), 4, r.height()), QColor::fromRgba(renk_));
}

} // namespace tarvix
