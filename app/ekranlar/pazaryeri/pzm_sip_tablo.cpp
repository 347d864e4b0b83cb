/*
 * Draws the orders as a grid and lets the user choose its columns. The grid keeps its own copy of
 * the inputs: ayarla and satirlarEklendi replace it and rebuild the layout, and the painting, tip
 * and click handlers read from it. A click changes nothing here. It goes out through a callback,
 * and a new selection shows once the owner passes fresh inputs. The column menu holds its own list
 * of keys and reports each change it accepts.
 */
#include "app/ekranlar/pazaryeri/pzm_sip_tablo.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// Width of the selection box strip at the left edge. Painting and hit testing, in the rows and in
// the header, share it, so the box and its click area move together.
constexpr int kKutu = 40;
// Less than half of 0.01, so a floating-point remainder such as 0.003 keeps the neutral colour
// while a real 0.01 counts as profit.
constexpr double kEsik = 0.004;

DpxHucre tire() {
    DpxYaziStili s;
    s.renk = QColor::fromRgba(P::gri400);
    return DpxHucre::metin(QStringLiteral("—"), s);
}

// The upper line is kept even when empty, as a grey dash, so a tracking number without a carrier
// still sits on the second line. An empty lower line is dropped and the cell has one line.
DpxHucre ikiSatir(const QString &ust, const QString &alt) {
    QList<DpxHucreSatiri> l{{ust.isEmpty() ? pzmIzgaraMetni(QStringLiteral("—"), QColor::fromRgba(P::gri400))
                                           : pzmIzgaraMetni(ust)}};
    if (!alt.isEmpty())
        l << DpxHucreSatiri{pzmIzgaraMetni(alt, QColor::fromRgba(P::gri500), 0, 11)};
    return DpxHucre::satirlar(l);
}

} // namespace

DpxHucre pzmTabloHucresi(const PzmSiparisSatiri &s, const QString &k, const QDateTime &simdi) {
    if (k == u"tarih")
        return DpxHucre::metin(crTarihSaat(s.tarih));
    if (k == u"musteri")
        return ikiSatir(s.musteri, s.konum());
    if (k == u"durum")
        return DpxHucre::pill(pzmDurumPiliVerisi(s.durum, s.durumMetni()));
    if (k == u"tutar")
        return DpxHucre::parca(pzmIzgaraMetni(crPara(s.tutar, s.paraBirimi), {}, QFont::Bold));
    if (k == u"kargo")
        return ikiSatir(s.kargoFirma, s.kargoTakip);
    if (k == u"fatura") {
        // No pill means this invoice state has nothing to show. The optional must be tested before
        // it is dereferenced below.
        const std::optional<DpxPill::Veri> v =
            pzmFaturaPiliVerisi(pzmFaturaGorunum(s.faturaDurumu, s.faturaGecikme));
        if (!v)
            return tire();
        // Stays empty for delay values other than the three below, and the pill then carries an
        // empty tip.
        QString ipucu;
        if (s.faturaGecikme == u"son_gun")
            ipucu = QStringLiteral("Fatura için bugün son gün (teslimden itibaren 7 gün).");
        else if (s.faturaGecikme == u"gecikmis")
            ipucu = QStringLiteral("Fatura gecikti: teslimden itibaren 7 günlük süre doldu.");
        else if (s.faturaGecikme == u"teslim_tarihi_yok")
            ipucu = QStringLiteral("Teslim tarihi bilinmiyor; fatura süresi hesaplanamadı.");
        DpxParca p = DpxParca::pill(*v);
        // std::get throws if the part holds another kind of content. It fits here because the part
        // was just built as a pill.
        std::get<DpxParca::Pill>(p.icerik).ipucu = ipucu;
        return DpxHucre::parca(p);
    }
    if (k == u"etiket") {
        if (!s.etiketBasildi)
            return tire();
        DpxParca p =
            DpxParca::pill({QString::number(s.etiketBasildi->sayi) + QStringLiteral(" kez"),
                            QColor::fromRgba(P::yesil50), QColor::fromRgba(P::yesil700), Ikon{0xf02f}});
        std::get<DpxParca::Pill>(p.icerik).ipucu =
            QStringLiteral("Son basım: ") + crTarihSaat(s.etiketBasildi->son);
        return DpxHucre::parca(p);
    }
    if (k == u"bekleme") {
        if (!s.bekliyor)
            return tire();
        // The waiting time runs from the order date to the simdi passed in, not to a clock read
        // here, so rows drawn from the same inputs are measured against the same moment.
        return DpxHucre::parca(pzmIzgaraMetni(
            pzmBeklemeMetni(s.tarih, simdi),
            s.kritik ? QColor::fromRgba(P::kirmizi600) : QColor::fromRgba(P::amber600), QFont::Bold));
    }
    if (k == u"net_kar") {
        if (!s.kar)
            return tire();
        // This dash has a tip, which sets an order left out of the profit apart from one that has
        // no profit data yet.
        if (s.kar->karDisi)
            return DpxHucre::parca(pzmIzgaraMetni(QStringLiteral("—"), QColor::fromRgba(P::gri400), 0, 0,
                                                  QStringLiteral("İade/iptal: kâr dışı")));
        DpxHucreSatiri l;
        // The warning goes into the line before the amount, so both share one row of the cell. Its
        // tip falls back to a general sentence when the order brings no text.
        if (s.kar->uyariVar) {
            DpxParca u = DpxParca::ozel(QSizeF(12, 14), [](QPainter &r, const QRectF &a) {
                ikonCiz(r, a, Ikon{0xf071}, 10, QColor::fromRgba(P::amber600));
            });
            std::get<DpxParca::Ozel>(u.icerik).ipucu =
                s.kar->uyari.isEmpty() ? QStringLiteral("Bu siparişin kârında uyarı var; detaya bakın.")
                                       : s.kar->uyari;
            l << u;
        }
        const double n = s.kar->netKar;
        // Both comparisons are strict: -12.50 is red, 12.50 is green, and anything from -0.004 to
        // 0.004 stays dark grey.
        l << pzmIzgaraMetni(crPara(n, s.paraBirimi),
                            n < -kEsik  ? QColor::fromRgba(P::kirmizi600)
                            : n > kEsik ? QColor::fromRgba(P::yesil700)
                                        : QColor::fromRgba(P::gri900),
                            QFont::Bold);
        return DpxHucre::satirlar({l});
    }
    // Missing profit and an order outside the profit give the same plain dash here; only the net
    // profit column explains the difference.
    if (k == u"marj")
        return s.kar && !s.kar->karDisi ? DpxHucre::metin(QStringLiteral("%") + crSayi(s.kar->karMarji, 1))
                                        : tire();
    if (k == u"dogruluk") {
        if (!s.kar)
            return tire();
        const auto [veri, ipucu] = pzmDogrulukVerisi(s.kar->karKalitesi);
        DpxParca p = DpxParca::pill(veri);
        std::get<DpxParca::Pill>(p.icerik).ipucu = ipucu;
        return DpxHucre::parca(p);
    }
    // An unknown key gives an empty cell, not a dash.
    return {};
}

PzmSiparisTablosu::PzmSiparisTablosu(Geri geri, QWidget *ust) : PzmSipIzgara(ust), geri_(std::move(geri)) {
    setObjectName(QStringLiteral("pzm-siparis-tablosu"));
    // The request is held back while dahaYukleniyor is set. That flag changes only through ayarla
    // or satirlarEklendi, so the owner must pass it as true once loading starts, or nearing the
    // end again asks again.
    sonaYaklasti = [this] {
        if (!g_.dahaYukleniyor && geri_.onDahaYukle)
            geri_.onDahaYukle();
    };
}

void PzmSiparisTablosu::duzen() {
    // ortaHucre turns a column index into a key through this list, so it has to be rebuilt
    // together with the grid's columns and in the same order.
    gorunen_ = pzmGorunenSutunlar(g_.secilenSutunlar, g_.karGor);
    QList<PzmIzgaraSutunu> s;
    for (const PzmSutun &c : gorunen_)
        s << PzmIzgaraSutunu{buyukHarf(c.baslik), c.genislik, c.sayisal};
    // One height per order: three orders give 46, 46, 46.
    QList<int> y(g_.siparisler.size(), kSatir);
    duzenAyarla(std::move(y), kSol, std::move(s), 0, true);
}

void PzmSiparisTablosu::ayarla(Girdiler g) {
    // Read before the inputs are overwritten. Scrolling happens only when the cursor really moved,
    // so a refresh with the same cursor leaves the user's scroll position alone.
    const int eski = g_.imlec;
    g_ = std::move(g);
    duzen();
    if (g_.imlec >= 0 && g_.imlec != eski) {
        const int imlec = g_.imlec;
        // Runs on the next turn of the event loop. With this as the context object, the call is
        // dropped if the table is destroyed first.
        QTimer::singleShot(0, this, [this, imlec] { gorunurYap(imlec); });
    }
}

void PzmSiparisTablosu::satirlarEklendi(QList<PzmSiparisSatiri> siparisler, bool dahaYukleniyor) {
    // Takes the complete list, old rows included, not just the new ones. Row indices such as the
    // cursor stay right only because the earlier rows keep their places.
    g_.siparisler = std::move(siparisler);
    g_.dahaYukleniyor = dahaYukleniyor;
    duzen();
}

// Counts loaded rows, so a selected number that is not among them has no effect. Two of three rows
// selected gives a partial tick.
Qt::CheckState PzmSiparisTablosu::hepsiDurumu() const {
    int n = 0;
    for (const PzmSiparisSatiri &s : g_.siparisler)
        n += g_.secili.contains(s.siparisNo) ? 1 : 0;
    // Tested first so that an empty table reads as unchecked; otherwise 0 of 0 would count as all.
    if (n == 0)
        return Qt::Unchecked;
    return n == g_.siparisler.size() ? Qt::Checked : Qt::PartiallyChecked;
}

// The first match wins: open order, cursor, selection, then the base colour. A selected row under
// the cursor therefore shows its selection only by its box.
QColor PzmSiparisTablosu::zemin(int r) const {
    if (r >= g_.siparisler.size())
        return {};
    const QString &no = g_.siparisler[r].siparisNo;
    if (g_.acikSiparis && *g_.acikSiparis == no)
        return g_.yumusak.isValid() ? g_.yumusak : QColor::fromRgba(P::civit50);
    if (r == g_.imlec)
        return QColor::fromRgba(P::gri100);
    if (g_.secili.contains(no))
        return QColor::fromRgba(P::mavi50);
    return PzmSipIzgara::zemin(r);
}

void PzmSiparisTablosu::solCiz(QPainter &p, int r, const QRectF &a) {
    if (r >= g_.siparisler.size())
        return;
    const PzmSiparisSatiri &s = g_.siparisler[r];
    pzmKutuCiz(p, QRectF(a.left(), a.top(), kKutu, a.height()),
               g_.secili.contains(s.siparisNo) ? Qt::Checked : Qt::Unchecked);
    // The order number starts after the box, and 10 px further right when the critical dot is
    // drawn. ipucu tests the same 10 px, so change both together.
    qreal x = a.left() + kKutu;
    if (s.kritik) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(P::kirmizi600));
        p.drawEllipse(QPointF(x + 3, a.center().y()), 3, 3);
        p.restore();
        x += 10;
    }
    // In a part 210 px wide the number gets 166 px, or 156 px beside a dot.
    hucreCiz(p, DpxHucre::parca(pzmIzgaraMetni(s.siparisNo, QColor::fromRgba(P::gri900), QFont::Bold)),
             QRectF(x, a.top(), a.right() - x - 4, a.height()), false);
}

DpxHucre PzmSiparisTablosu::ortaHucre(int r, int c) const {
    if (r >= g_.siparisler.size())
        return {};
    return pzmTabloHucresi(g_.siparisler[r], gorunen_.value(c).anahtar, g_.simdi);
}

void PzmSiparisTablosu::basligiCiz(QPainter &p, const QRectF &sol) {
    // With no rows there is no box, and basligaTiklandi ignores clicks there to match.
    if (!g_.siparisler.isEmpty())
        pzmKutuCiz(p, QRectF(sol.left(), sol.top(), kKutu, sol.height()), hepsiDurumu());
    p.drawText(QRectF(sol.left() + kKutu, sol.top(), sol.width() - kKutu, sol.height()),
               Qt::AlignVCenter | Qt::AlignLeft, buyukHarf(QStringLiteral("Sipariş No")));
}

void PzmSiparisTablosu::tiklandi(int r, int bolge, const QPointF &yer) {
    if (r >= g_.siparisler.size())
        return;
    // Copied, because a callback may lead to new inputs that replace the row list while the number
    // is still in use.
    const QString no = g_.siparisler[r].siparisNo;
    // A click on the box only toggles the selection and must not open the order as well.
    if (bolge == 0 && yer.x() < kKutu) {
        if (geri_.onSecimDegis)
            geri_.onSecimDegis(no);
        return;
    }
    if (geri_.onAc)
        geri_.onAc(no);
}

void PzmSiparisTablosu::basligaTiklandi(const QPointF &yer) {
    if (yer.x() >= kKutu || g_.siparisler.isEmpty() || !geri_.onTumunuSec)
        return;
    // A partial selection is completed first; only a full one is cleared.
    geri_.onTumunuSec(hepsiDurumu() != Qt::Checked);
}

QString PzmSiparisTablosu::ipucu(int r, int bolge, const QPointF &yer) const {
    if (r < g_.siparisler.size() && bolge == 0 && g_.siparisler[r].kritik && yer.x() >= kKutu &&
        yer.x() < kKutu + 10)
        return QStringLiteral("Bekleme süresi kritik");
    return PzmSipIzgara::ipucu(r, bolge, yer);
}

// ---- the column chooser ----

PzmSutunSecici::PzmSutunSecici(QStringList secilen, bool karGor,
                               std::function<void(const QStringList &)> onDegisti, QWidget *ust)
    : QToolButton(ust), secilen_(std::move(secilen)), karGor_(karGor), onDegisti_(std::move(onDegisti)) {
    setObjectName(QStringLiteral("pzm-sutun-secici"));
    setText(QStringLiteral("Sütunlar"));
    setToolTip(QStringLiteral("Görünen sütunları seç (bu bilgisayarda kanal başına saklanır)"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, &PzmSutunSecici::ac);
}

// Only stores the values. The menu is built on each opening, so one already open keeps its old
// ticks.
void PzmSutunSecici::ayarla(QStringList secilen, bool karGor) {
    secilen_ = std::move(secilen);
    karGor_ = karGor;
}

// A new key goes to the end, so the list follows the order of choosing, not the catalogue's.
// Toggling tutar in {tarih, tutar} gives {tarih}; toggling tarih in {tarih} gives none.
std::optional<QStringList> PzmSutunSecici::degistir(const QStringList &secilen, const QString &anahtar) {
    QStringList l = secilen;
    if (l.contains(anahtar))
        l.removeAll(anahtar);
    else
        l << anahtar;
    if (l.isEmpty())
        return std::nullopt;
    return l;
}

void PzmSutunSecici::ac() {
    auto *m = new QMenu(this);
    // Each opening creates a new menu, which deletes itself on closing; otherwise they would pile
    // up under the button.
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->setObjectName(QStringLiteral("pzm-sutun-menusu"));
    for (const PzmSutun &s : pzmSutunKatalogu()) {
        // A finance key chosen earlier stays in the list even while the menu leaves it out.
        if (s.finans && !karGor_)
            continue;
        QAction *a = m->addAction(s.baslik);
        a->setCheckable(true);
        a->setChecked(secilen_.contains(s.anahtar));
        const QString k = s.anahtar;
        // triggered comes from the user's click, not from setChecked above. If the toggle is
        // refused, the list stays as it was and the next menu shows the tick again. The list is
        // stored before the callback, so a callback that calls ayarla has the last word.
        connect(a, &QAction::triggered, this, [this, k] {
            if (const auto l = degistir(secilen_, k)) {
                secilen_ = *l;
                if (onDegisti_)
                    onDegisti_(*l);
            }
        });
    }
    // popup returns at once, so the menu must live on the heap.
    m->popup(mapToGlobal(QPoint(0, height() + 4)));
}

} // namespace tarvix
