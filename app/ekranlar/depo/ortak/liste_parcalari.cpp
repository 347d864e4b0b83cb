/*
 * Lays out and paints the pieces that warehouse list screens have in common. The widgets hold
 * plain state and rework their layout when it changes: the KPI row when its column count differs,
 * the page stack when another page is chosen, the error place when its text differs. The filter
 * pill paints itself from the fade its base class runs.
 */
#include "app/ekranlar/depo/ortak/liste_parcalari.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/core/renk_karisimi.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QBoxLayout>
#include <QGridLayout>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr int kPilGecisi = 120;
constexpr qreal kPilIkonu = 11;

QFont pilYazisi() {
    return dpxYazi(12, QFont::DemiBold);
}

} // namespace

QString depoTarihMetni(const QString &metin) {
    if (metin.isEmpty())
        return QStringLiteral("—");
    const QStringList parcalar = metin.left(10).split(u'-');
    if (parcalar.size() != 3)
        return metin;
    return parcalar.at(2) + u'.' + parcalar.at(1) + u'.' + parcalar.at(0);
}

int depoKpiSutunu(int genislik) {
    return genislik >= 1180 ? 5 : genislik >= 900 ? 3 : genislik >= 560 ? 2 : 1;
}

// ---- KPI row

DepoSayfasi depoSayfasiKur(QWidget *ekran, QBoxLayout *kok) {
    DepoSayfasi s;
    s.kaydirma = dpxKaydirmaAlani(ekran);
    // Made without a parent: the scroll area takes it over in setWidget below.
    s.sayfa = new QWidget;
    s.icerik = dpxDikeyDuzen(s.sayfa, 14, {18, 18, 18, 18});
    s.baslikYeri = new QWidget(s.sayfa);
    // The place gets an empty layout at once, so a header can be added later through layout().
    dpxDikeyDuzen(s.baslikYeri);
    s.icerik->addWidget(s.baslikYeri);
    s.ilerleme = dpxMesgulCizgisi(2, s.sayfa);
    s.ilerleme->setStyleSheet(
        QStringLiteral(
            "QProgressBar { border: none; background: %1; } QProgressBar::chunk { background: %2; }")
            .arg(Tema::stilRengi(P::mavi100), Tema::stilRengi(P::mavi600)));
    s.icerik->addWidget(s.ilerleme);
    s.kaydirma->setWidget(s.sayfa);
    kok->addWidget(s.kaydirma, 1);
    return s;
}

DepoKpiSirasi::DepoKpiSirasi(QWidget *ust, std::function<int(int)> sutunKurali)
    : QWidget(ust), kural_(std::move(sutunKurali)), izgara_(new QGridLayout(this)) {
    izgara_->setContentsMargins(0, 0, 0, 0);
    izgara_->setSpacing(12);
}

void DepoKpiSirasi::ayarla(QList<DpxKpi::Ayar> kutular) {
    // Old tiles go at the next turn of the event loop; taken out of kutular_ now, they are not
    // placed again.
    for (DpxKpi *k : kutular_)
        k->deleteLater();
    kutular_.clear();
    for (DpxKpi::Ayar &a : kutular)
        kutular_.append(new DpxKpi(std::move(a), this));
    // yerlestir() cannot arrive at a column count of 0, so the new tiles are laid out even at an
    // unchanged width.
    sutun_ = 0;
    yerlestir();
}

void DepoKpiSirasi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
}

void DepoKpiSirasi::yerlestir() {
    // At least one column whatever the rule returns, as the count is a divisor below.
    const int sutun = std::max(1, kural_(width()));
    if (sutun == sutun_)
        return;
    sutun_ = sutun;
    for (DpxKpi *k : kutular_)
        izgara_->removeWidget(k);
    // Row by row: with 3 columns, the fourth of 5 tiles (index 3) lands in row 1, column 0.
    for (int i = 0; i < kutular_.size(); ++i)
        izgara_->addWidget(kutular_.at(i), i / sutun, i % sutun);
    // Columns left over from a wider layout lose their stretch, or they would keep taking width
    // while empty.
    for (int c = 0; c < std::max<int>(5, int(kutular_.size())); ++c)
        izgara_->setColumnStretch(c, c < sutun ? 1 : 0);
}

// ---- filter pill

DepoFiltrePili::DepoFiltrePili(const QString &metin, bool secili, std::function<void()> tikla, Ikon simge,
                               QWidget *ust)
    : DepoGecisliDugme(std::move(tikla), kPilGecisi, ust), metin_(metin), secili_(secili), simge_(simge) {
    setObjectName(QStringLiteral("filtrePili"));
    setAccessibleName(metin);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DepoFiltrePili::sizeHint() const {
    // Must match paintEvent: 12 px at each end, plus 17 for an icon and its gap. A text of 40.3 px
    // with an icon makes 81.3, rounded up to 82 so that it is not cut.
    qreal w = 24 + QFontMetricsF(pilYazisi()).horizontalAdvance(metin_);
    if (!simge_.bos())
        w += kPilIkonu + 6;
    return {int(std::ceil(w)), 30};
}

void DepoFiltrePili::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal kose = alan.height() / 2;
    QColor yazi;
    if (secili_) {
        p.setPen(QPen(QColor::fromRgba(P::mavi600), 1));
        p.setBrush(QColor::fromRgba(P::mavi600));
        yazi = QColor::fromRgba(P::beyaz);
    } else {
        p.setPen(QPen(QColor::fromRgba(P::gri300), 1));
        // The fade shows on an unselected pill; a selected one keeps its blue under the mouse.
        p.setBrush(renkKarisimi(P::beyaz, P::gri100, gecis()));
        yazi = QColor::fromRgba(P::gri700);
    }
    p.drawRoundedRect(alan, kose, kose);
    qreal x = 12;
    if (!simge_.bos()) {
        ikonCiz(p, QRectF(x, 0, kPilIkonu, height()), simge_, kPilIkonu, yazi);
        x += kPilIkonu + 6;
    }
    p.setFont(pilYazisi());
    p.setPen(yazi);
    p.drawText(QRectF(x, 0, width() - x - 12, height()), Qt::AlignVCenter | Qt::AlignLeft, metin_);
}

// ---- pages

DepoYigin::DepoYigin(QWidget *ust) : QWidget(ust) {
    dpxDikeyDuzen(this, 0);
}

int DepoYigin::ekle(QWidget *sayfa) {
    layout()->addWidget(sayfa);
    sayfalar_.append(sayfa);
    // The first page is added hidden, since gosterilen_ is still -1, and then shown by goster(0);
    // later pages stay hidden until chosen.
    sayfa->setVisible(sayfalar_.size() - 1 == gosterilen_);
    if (gosterilen_ < 0)
        goster(0);
    return int(sayfalar_.size()) - 1;
}

void DepoYigin::goster(int sira) {
    if (sira == gosterilen_ || sira < 0 || sira >= sayfalar_.size())
        return;
    gosterilen_ = sira;
    for (int i = 0; i < sayfalar_.size(); ++i)
        sayfalar_.at(i)->setVisible(i == sira);
}

void DepoYigin::goster(QWidget *sayfa) {
    // A page that was not added has index -1, which goster(int) ignores.
    goster(int(sayfalar_.indexOf(sayfa)));
}

// ---- summary box

DepoOzetKutusu::DepoOzetKutusu(const QString &baslik, const QString &deger, std::optional<QColor> renk,
                               QWidget *ust)
    : QWidget(ust) {
    auto *d = dpxDikeyDuzen(this, 2);
    d->addWidget(depoEtiket(buyukHarf(baslik), 10.5, QFont::Bold, P::gri400));
    deger_ = depoEtiket(deger, 19, QFont::ExtraBold, renk ? renk->rgba() : P::gri900);
    d->addWidget(deger_);
}

QString DepoOzetKutusu::deger() const {
    return deger_->text();
}

void depoHataKartiKoy(QWidget *yer, QString &gosterilen, const QString &metin, std::function<void()> tekrar) {
    // yer must already have a layout. When the card is kept, the new tekrar is dropped and the
    // card goes on with the one it was built with.
    if (metin == gosterilen && yer->layout()->count() > 0)
        return;
    gosterilen = metin;
    depoDuzeniBosalt(yer->layout());
    yer->layout()->addWidget(DpxDurumKarti::hata(metin, std::move(tekrar), DpxDurumKarti::Cerceve::kart));
}

} // namespace tarvix
