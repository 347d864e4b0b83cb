// The ageing tab: the four tiles, the ring and the ageing bar, the account table with its search
// and "Yalnız vadesi geçen" (kept across a reload of the report, lost with the tab), the limit
// marks and the accounts the company owes.
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rapor_grafik.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_sekmeler.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace tarvix {

namespace {

// Builds the ageing report tab from the outside in: rpVadeSekmesi lays out the toolbar and hands
// rpVeri two callbacks, one that builds the body through vdGovde and one that updates the toolbar
// from the same RpVade. vdGovde turns that record into bands, tiles, the distribution card and the
// account cards, which copy what they need because the record reaches them only by reference. The
// state meant to outlast a body is VdSuzgec, created in rpVadeSekmesi and shared with the account
// card, whose uygula reads it on each change. Click handlers keep a plain pointer to the
// Kapsayici, so it must outlive the widgets.
constexpr QRgb kVdGri = Tema::Palet::gri500;
constexpr QRgb kVdKirmizi = Tema::Palet::kirmizi600;

// The ring with the overdue share in its hole.
class VdHalka : public QWidget {
public:
    // orta is the finished text for the hole. The widget does no arithmetic on it, so the caller
    // must pass the share already formatted.
    VdHalka(QList<RpDilim> dilimler, QString orta) : dilimler_(std::move(dilimler)), orta_(std::move(orta)) {
        setFixedSize(150, 150);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QList<RpDilim> pozitif;
        // Slices at or below 0.004 are dropped before painting, so a rounding residue such as
        // 0.003, or a negative bucket, gets no arc.
        for (const RpDilim &d : dilimler_)
            if (d.deger > 0.004)
                pozitif.append(d);
        RpHalkaBoyaci{pozitif}.ciz(p, QSizeF(size()));
        // The hole's text area: 150 px less 39 on each side leaves a 72 px square.
        const QRectF ic = QRectF(rect()).adjusted(39, 39, -39, -39);
        QFont f = dpxYazi(16, QFont::Bold);
        // Shrinks the text only when it is wider than the hole. A text 96 px wide gives 72 / 96 =
        // 0.75, so 16 px becomes 12; one of 60 px stays at 16. The inner max keeps an empty text,
        // whose advance is 0, from dividing by zero.
        const qreal olcek = std::min(1.0, ic.width() / std::max(1, QFontMetrics(f).horizontalAdvance(orta_)));
        // The cast cuts the fraction off, so the size errs towards fitting; below 8 px it stops
        // shrinking, even if the text then overruns the hole.
        f.setPixelSize(std::max(8, int(16 * olcek)));
        p.setFont(f);
        p.setPen(QColor::fromRgba(Tema::Palet::gri900));
        const qreal orta = ic.center().y();
        // The two texts meet at the centre line. This one is aligned to the bottom of its box, so
        // a shrunken figure still sits right above the caption.
        p.drawText(QRectF(ic.left(), orta - 22, ic.width(), 22), Qt::AlignHCenter | Qt::AlignBottom, orta_);
        p.setFont(dpxYazi(10.5, QFont::Normal));
        p.setPen(QColor::fromRgba(kVdGri));
        p.drawText(QRectF(ic.left(), orta + 1, ic.width(), 16), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("gecikmede"));
    }

private:
    QList<RpDilim> dilimler_;
    QString orta_;
};

// The 14 px bar split by the positive slices' shares; each part says what it is under the mouse.
class VdSerit : public QWidget {
public:
    // The total is taken once here, from the same slices parcalar keeps, so both must go on using
    // the same 0.004 cutoff.
    explicit VdSerit(QList<RpDilim> dilimler) : dilimler_(std::move(dilimler)) {
        setFixedHeight(14);
        setMouseTracking(true);
        for (const RpDilim &d : dilimler_)
            if (d.deger > 0.004)
                toplam_ += d.deger;
    }

protected:
    // Computes the coloured parts from left to right for the current width. Painting and the
    // tooltip both call it, so the part under the mouse is the part that was drawn. The pointers
    // lead into dilimler_, so they hold only while that list is left unchanged.
    QList<std::pair<QRectF, const RpDilim *>> parcalar() const {
        QList<std::pair<QRectF, const RpDilim *>> l;
        // With nothing positive there are no parts: the bar shows its bare track and the divisions
        // by toplam_ are not reached.
        if (toplam_ <= 0.004)
            return l;
        QList<std::pair<int, const RpDilim *>> paylar;
        int payToplam = 0;
        for (const RpDilim &d : dilimler_)
            if (d.deger > 0.004) {
                // Shares are whole thousandths, at least 1, so a tiny slice keeps a sliver. With
                // 9999 and 1 the total is 10000: the first gets 999.9, rounded to 1000, the second
                // 0.1, rounded to 0 and lifted to 1.
                const int pay = std::max(1, int(std::lround(d.deger * 1000 / toplam_)));
                paylar.append({pay, &d});
                payToplam += pay;
            }
        qreal x = 0;
        for (const auto &[pay, d] : paylar) {
            // Divides by the sum of the shares, not by 1000, because rounding and the minimum
            // shift that sum. In the example above it is 1001, and the parts still fill the width
            // exactly.
            const qreal w = width() * qreal(pay) / payToplam;
            l.append({QRectF(x, 0, w, height()), d});
            x += w;
        }
        return l;
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()), 7, 7);
        // The clip must be set before the fills: it is what rounds the outer ends, as the track
        // and the parts are plain rectangles. A radius of 7 is half the 14 px height.
        p.setClipPath(yol);
        p.fillRect(rect(), QColor::fromRgba(Tema::Palet::gri100));
        for (const auto &[r, d] : parcalar())
            p.fillRect(r, d->renk);
    }
    // Qt sends tooltip requests as events, so they are caught here and answered per part; other
    // events go on to QWidget.
    bool event(QEvent *e) override {
        if (e->type() == QEvent::ToolTip) {
            const QPoint nokta = static_cast<QHelpEvent *>(e)->pos();
            for (const auto &[r, d] : parcalar())
                if (r.contains(nokta)) {
                    // The percentage comes from the amount itself, not from the rounded share that
                    // set the width, so a sliver widened to 1 still reports its true portion.
                    QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(),
                                       d->etiket + QStringLiteral(": ") + crPara(d->deger) +
                                           QStringLiteral(" (") + rpYuzde(d->deger / toplam_ * 100) + u')',
                                       this);
                    return true;
                }
            // Between parts, or on an empty bar, a tooltip left from another part is taken down.
            QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }

private:
    QList<RpDilim> dilimler_;
    double toplam_ = 0;
};

// The bar, then one row per slice, then the footnote. Unlike the bar, the rows include slices of
// zero, so the list of buckets keeps its shape from one report to the next.
QWidget *vdYaslandirmaCubugu(const QList<RpDilim> &dilimler, const QString &dipnot) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 0);
    d->addWidget(new VdSerit(dilimler));
    d->addSpacing(10);
    // Only positive amounts count, as in the bar. With buckets of 300, 100 and 0 the total is 400
    // and the rows read 75, 25 and 0 percent.
    double toplam = 0;
    for (const RpDilim &x : dilimler)
        if (x.deger > 0.004)
            toplam += x.deger;
    for (const RpDilim &x : dilimler) {
        auto *satir = new QWidget;
        // The style names the row by its id, so the bottom border is not taken over by the labels
        // and the square inside it.
        satir->setObjectName(QStringLiteral("vdKovaSatiri"));
        satir->setStyleSheet(QStringLiteral("#vdKovaSatiri{border-bottom:1px solid %1;}")
                                 .arg(QColor::fromRgba(Tema::Palet::gri100).name()));
        auto *s = dpxYatayDuzen(satir, -1, {0, 5, 0, 5});
        auto *kare = new QWidget;
        kare->setFixedSize(9, 9);
        kare->setStyleSheet(QStringLiteral("background:%1;border-radius:3px;").arg(x.renk.name()));
        s->addWidget(kare);
        s->addSpacing(8);
        QLabel *etiket = rpYazi(x.etiket, 12, QFont::Normal, Tema::Palet::gri700);
        s->addWidget(etiket, 3);
        QString sag;
        // With no positive total there is no share to give: the percentage stays empty and the
        // division by zero is avoided.
        if (toplam > 0.004)
            sag = rpYuzde(x.deger / toplam * 100) + QStringLiteral("  ");
        auto *yuzde = rpYazi(sag, 11.5, QFont::Normal, kVdGri);
        // setAlignment replaces the whole alignment, so the vertical centring has to be given
        // again with the right one.
        yuzde->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *tutar = rpYazi(crPara(x.deger), 12, QFont::Bold, Tema::Palet::gri900);
        tutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *sagKutu = new QHBoxLayout;
        sagKutu->addStretch(1);
        sagKutu->addWidget(yuzde);
        sagKutu->addWidget(tutar);
        // Label and figures split the row 3 to 2 in each row, and the stretch before the figures
        // pushes them to the right edge.
        s->addLayout(sagKutu, 2);
        d->addWidget(satir);
    }
    d->addSpacing(6);
    QLabel *not_ = rpYazi(dipnot, 11, QFont::Normal, kVdGri);
    not_->setWordWrap(true);
    d->addWidget(not_);
    return w;
}

// Ring and bar side by side from 560 px of inner width, else stacked.
class VdDagilim : public QWidget {
public:
    VdDagilim(QWidget *halka, QWidget *cubuk) : halka_(halka), cubuk_(cubuk) {
        dizi_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        dizi_->setContentsMargins(0, 0, 0, 0);
        dizi_->addWidget(halka_, 0, Qt::AlignTop | Qt::AlignHCenter);
        dizi_->addWidget(cubuk_, 1, Qt::AlignTop);
        // Gives the layout a valid arrangement before the first resize; resizeEvent then corrects
        // it for the real width.
        diz();
    }

protected:
    void resizeEvent(QResizeEvent *) override { diz(); }

private:
    // Turns the one layout round instead of building another, so the ring and the bar stay the
    // same widgets. At 560 px they stand side by side with a gap of 24, at 559 they stack with a
    // gap of 12.
    void diz() {
        const bool yan = width() >= 560;
        dizi_->setDirection(yan ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        dizi_->setSpacing(yan ? 24 : 12);
    }
    QWidget *halka_, *cubuk_;
    QBoxLayout *dizi_;
};

// An amount that would round to zero at two decimals shows as a grey dash. The test is on the
// absolute value, so a negative bucket is still printed, in the bucket's colour.
DpxHucre vdTutarHucresi(double tutar, QColor renk) {
    if (std::abs(tutar) < 0.005)
        return DpxHucre::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(kVdGri)});
    return DpxHucre::metin(crPara(tutar), {.agirlik = 600, .renk = renk});
}

// A usage bar over a text, or a dash for an account without a limit. That early return also keeps
// the division below from meeting a zero limit.
DpxHucre vdLimitHucresi(const RpVadeSatiri &s) {
    if (s.limit <= 0)
        return DpxHucre::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(kVdGri)});
    // A balance of 8500 on a limit of 10000 gives 85: the bar takes the warning tone and the text
    // the percentage. A balance of 12000 gives 120, which the clamp draws as a full bar; a
    // negative balance draws as an empty one.
    const double kullanim = s.bakiye / s.limit * 100;
    const bool asti = s.limitAsildi();
    const QString ipucu = rpLimitIpucu(s);
    DpxParca metin =
        asti ? DpxParca::metin(QStringLiteral("LİMİT AŞILDI"),
                               {.boyut = 10.5, .agirlik = 700, .renk = QColor::fromRgba(kVdKirmizi)})
             : DpxParca::metin(rpYuzde(std::round(kullanim)),
                               {.boyut = 10.5, .renk = QColor::fromRgba(kVdGri)});
    // std::get throws if the part holds another kind of content, so both branches above must stay
    // text parts.
    std::get<DpxParca::Metin>(metin.icerik).ipucu = ipucu;
    return DpxHucre::satirlar(
        {{DpxParca::bar(std::clamp(kullanim, 0.0, 100.0), asti             ? QStringLiteral("err")
                                                          : kullanim >= 80 ? QStringLiteral("warn")
                                                                           : QString())},
         {metin}});
}

// Makes one row of the account table. The cells are positional: name, balance, six buckets, limit
// and oldest age are ten, matching the ten columns in vdCariKarti, so a change to one needs the
// other.
DpxSatir vdSatir(const RpVadeSatiri &s, const std::function<void(qint64)> &acilinca) {
    DpxSatir r;
    const QString ad = s.ad.isEmpty() ? QStringLiteral("#") + QString::number(s.id) : s.ad;
    // Only a row with a real id gets a clickable name. The handler copies the callback and the id,
    // since s may be gone by the time of the click.
    DpxParca adParca = s.id >= 1 ? DpxParca::ad(
                                       ad, [acilinca, id = s.id] { acilinca(id); }, 700)
                                 : DpxParca::metin(ad, {.agirlik = 700});
    // The small second line joins what is known of the type and the term with a dot, and is left
    // out when both are missing.
    QStringList alt;
    if (!s.tip.isEmpty())
        alt << cariTipAdi(s.tip);
    if (s.vadeGun > 0)
        alt << QStringLiteral("Vade %1 gün").arg(s.vadeGun);
    QList<DpxHucreSatiri> cari{{adParca}};
    if (!alt.isEmpty())
        cari.append({DpxParca::metin(alt.join(QStringLiteral(" · ")),
                                     {.boyut = 10.8, .renk = QColor::fromRgba(kVdGri)})});
    r << DpxHucre::satirlar(cari);
    r << DpxHucre::metin(crPara(s.bakiye), {.agirlik = 700});
    // The values must come in the order of the bucket headers, from "Gelmemiş" to "Tarihsiz", and
    // there must be at least six; the index also picks the bucket's colour.
    const QList<double> d = s.kova.degerler();
    for (int i = 0; i < 6; ++i)
        r << vdTutarHucresi(d[i], rpKovaRengi(i));
    r << vdLimitHucresi(s);
    r << (s.enEskiGun >= 1 ? DpxHucre(QString::number(s.enEskiGun) + QStringLiteral(" g"))
                           : DpxHucre::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(kVdGri)}));
    return r;
}

// Accounts above this many scroll inside a table of this height.
constexpr qsizetype kVdUzunListe = 100;
// The height applies from 101 rows up; a list of exactly 100 is still shown whole.
constexpr int kVdListeYuksekligi = 560;

// What the user typed and ticked. It is held by shared pointer, so a rebuilt account card starts
// from the same values.
struct VdSuzgec {
    QString arama;
    bool geciken = false;
};

// The account card: re-filters in place on each keystroke or box change.
QWidget *vdCariKarti(const RpVade &v, std::shared_ptr<VdSuzgec> suzgec,
                     std::function<void(qint64)> acilinca) {
    auto *baslik = new QWidget;
    auto *bd = dpxYatayDuzen(baslik, -1, {16, 12, 16, 8});
    auto *sol = new QVBoxLayout;
    sol->setSpacing(0);
    sol->addWidget(
        rpYazi(QStringLiteral("Cari Bazında Yaşlandırma"), 13.5, QFont::Bold, Tema::Palet::gri900));
    QLabel *alt = rpYazi({}, 11, QFont::Normal, kVdGri);
    alt->setObjectName(QStringLiteral("vdCariSayisi"));
    sol->addWidget(alt);
    bd->addLayout(sol, 1);
    // Box and search field start from the shared filter, which is how a reload gives the user back
    // the same view.
    auto *kutu = new DpxOnayKutusu(suzgec->geciken, QStringLiteral("Yalnız vadesi geçen"));
    kutu->setObjectName(QStringLiteral("vdYalnizGeciken"));
    kutu->setFixedWidth(170);
    bd->addWidget(kutu);
    auto *arama = new QLineEdit(suzgec->arama);
    arama->setObjectName(QStringLiteral("vdArama"));
    arama->setPlaceholderText(QStringLiteral("Cari ara…"));
    arama->setClearButtonEnabled(true);
    arama->setFixedWidth(200);
    bd->addWidget(arama);

    auto *govde = new QWidget;
    auto *gd = dpxDikeyDuzen(govde);
    auto *tablo = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Cari"), 20), DpxSutun::esnek(QStringLiteral("Bakiye"), 11, true),
         DpxSutun::esnek(QStringLiteral("Gelmemiş"), 10, true),
         DpxSutun::esnek(QStringLiteral("1–30"), 10, true),
         DpxSutun::esnek(QStringLiteral("31–60"), 10, true),
         DpxSutun::esnek(QStringLiteral("61–90"), 10, true), DpxSutun::esnek(QStringLiteral("90+"), 10, true),
         DpxSutun::esnek(QStringLiteral("Tarihsiz"), 9, true), DpxSutun::esnek(QStringLiteral("Limit"), 12),
         DpxSutun::esnek(QStringLiteral("En Eski"), 7, true)},
        960);
    tablo->setObjectName(QStringLiteral("vdCariTablosu"));
    // The text is chosen once, from the unfiltered report: no rows at all means no open
    // receivables, otherwise an empty table can only come from the filter.
    auto *bos =
        new DpxBos(DpxBos::Ayar{.metin = v.satirlar.isEmpty() ? QStringLiteral("Açık alacak yok.")
                                                              : QStringLiteral("Süzgece uyan cari yok.")});
    bos->setObjectName(QStringLiteral("vdBos"));
    gd->addWidget(tablo);
    gd->addWidget(bos);
    // The filter callbacks run long after this function returns and v with it, so they work on
    // their own copy of the rows.
    auto satirlar = std::make_shared<QList<RpVadeSatiri>>(v.satirlar);
    // Copies the widget pointers and the shared pointers, because the copies stored in the two
    // handlers outlive this scope. The widgets belong to the same card as the handlers and must
    // stay together with them.
    const auto uygula = [=] {
        // Each filter's rows in their own list: the table may still ask the last list's rows while
        // it changes over.
        auto suzulmus = std::make_shared<QList<RpVadeSatiri>>(suz(*satirlar, suzgec->arama, suzgec->geciken));
        // Counts the filtered rows, not those of the report.
        alt->setText(rpAdet(suzulmus->size()) + QStringLiteral(" cari"));
        // A long list scrolls inside the card: a table as tall as thousands of rows would make and
        // measure every row on each keystroke, while scrolling itself it makes only those in view.
        // The mode changes on the side of the shorter list, so no long one is ever laid out whole.
        const bool uzun = suzulmus->size() > kVdUzunListe;
        // Captures by reference, which holds only because it is called before uygula returns. The
        // row builder inside it is kept by the table, so that one takes the list by shared
        // pointer.
        const auto kur = [&] {
            tablo->satirKurucuAyarla(int(suzulmus->size()), [suzulmus, acilinca](int i) {
                return vdSatir(suzulmus->at(i), acilinca);
            });
        };
        // Going from 5 rows to 3000, scrolling and the height are set before the rows; going from
        // 3000 to 5, the rows are swapped first and the height is released after.
        if (uzun) {
            tablo->kendiKaydirirAyarla(true);
            tablo->setFixedHeight(kVdListeYuksekligi);
            kur();
        } else {
            kur();
            tablo->kendiKaydirirAyarla(false);
            // setFixedHeight set both the minimum and the maximum, so both must be undone or the
            // table would stay 560 px tall.
            tablo->setMinimumHeight(0);
            tablo->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        // Table and empty message take turns: exactly one of them is shown after each run.
        tablo->setVisible(!suzulmus->isEmpty());
        bos->setVisible(suzulmus->isEmpty());
    };
    kutu->setDegisti([suzgec, uygula](bool b) {
        suzgec->geciken = b;
        uygula();
    });
    QObject::connect(arama, &QLineEdit::textChanged, arama, [suzgec, uygula](const QString &t) {
        suzgec->arama = t;
        uygula();
    });
    // The first run fills the count and the table, with the kept filter already applied.
    uygula();
    return new DpxKart(baslik, govde);
}

// The accounts owed to, built whole in one go: the search and the box of the other card do not
// reach this table.
QWidget *vdBorcKarti(const RpVade &v, const std::function<void(qint64)> &acilinca) {
    auto *tablo =
        new DpxTablo({DpxSutun::esnek(QStringLiteral("Cari"), 34), DpxSutun::esnek(QStringLiteral("Tip"), 14),
                      DpxSutun::esnek(QStringLiteral("Borcunuz"), 18, true),
                      DpxSutun::esnek(QStringLiteral("Vadesi Geçen"), 18, true),
                      DpxSutun::esnek(QStringLiteral("En Eski"), 10, true)},
                     640);
    QList<DpxSatir> satirlar;
    for (const RpBorcSatiri &b : v.borclar) {
        const QString ad = b.ad.isEmpty() ? QStringLiteral("—") : b.ad;
        DpxSatir r;
        // As in the receivables table, an id of 1 or more is needed for a link; a missing name is
        // a dash here, not the id.
        r << (b.id >= 1 ? DpxHucre::parca(DpxParca::ad(
                              ad, [acilinca, id = b.id] { acilinca(id); }, 700))
                        : DpxHucre::metin(ad, {.agirlik = 700}));
        r << DpxHucre(b.tip.isEmpty() ? QStringLiteral("—") : cariTipAdi(b.tip));
        r << DpxHucre::metin(crPara(b.tutar), {.agirlik = 700, .renk = QColor::fromRgba(kVdKirmizi)});
        r << (b.vadesiGecen > 0.004
                  ? DpxHucre::metin(crPara(b.vadesiGecen), {.renk = QColor::fromRgba(Tema::Palet::amber600)})
                  : DpxHucre::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(kVdGri)}));
        r << DpxHucre(b.enEskiGun >= 1 ? QString::number(b.enEskiGun) + QStringLiteral(" g")
                                       : QStringLiteral("—"));
        satirlar.append(r);
    }
    tablo->satirlariAyarla(satirlar);
    // The subtitle gives the total and its overdue part, or the number of accounts when the total
    // is not above 0.004.
    const QString alt = v.borcBakiye > 0.004
                            ? QStringLiteral("toplam ") + crPara(v.borcBakiye) +
                                  QStringLiteral(" · vadesi geçen ") + crPara(v.borcKova.vadesiGecen())
                            : QString::number(v.borclar.size()) + QStringLiteral(" cari");
    return rpKart(Ikon{0xf53d}, QStringLiteral("Borçlu Olduğunuz Cariler"), alt, tablo);
}

// Builds the whole body for one report. It is run anew for each body, so anything to be kept
// across a reload has to live in suzgec.
QWidget *vdGovde(Kapsayici &oturum, const RpVade &v, const std::shared_ptr<VdSuzgec> &suzgec) {
    Kapsayici *k = &oturum;
    // Captures the pointer by value, so the cards can copy this handler and use it after the
    // function has returned.
    const auto acilinca = [k](qint64 id) {
        tklBaglantiAc(*k, QStringLiteral("/musteriler/detay?id=") + QString::number(id));
    };
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpVadeGovde"));
    auto *d = dpxDikeyDuzen(w, 12);
    if (v.vadeTanimsiz) {
        // Falls back to the number of rows when the report gives no account count, so the sentence
        // does not open with zero.
        const qint64 sayi = v.cariSayisi >= 1 ? v.cariSayisi : v.satirlar.size();
        d->addWidget(new RpBant(
            {.ton = QStringLiteral("bilgi"),
             .metin = QString::number(sayi) +
                      QStringLiteral(
                          " carinin hiçbirinde vade günü tanımlı değil: alacaklar fatura tarihinde vadesi "
                          "gelmiş sayılır. Cari kartında \"Vade (gün)\" alanını doldurun."),
             .baglanti = QStringLiteral("Cariler →"),
             .baglantiAc = [k] {
                 ekranaGit(*k, QStringLiteral("/musteriler"));
             }}));
    }
    if (v.limitTanimsiz)
        d->addWidget(
            new RpBant({.ton = QStringLiteral("bilgi"),
                        .metin = QStringLiteral("Risk limiti tanımlı cari yok; \"Limit Aşan\" hesaplanamaz. "
                                                "Cari kartında risk limitini tanımlayın.")}));
    d->addWidget(rpUyariListesi(v.uyarilar));
    const double gecen = v.kova.vadesiGecen();
    // One rounded text serves both the tile and the ring's hole, so the two cannot disagree.
    const QString oran = rpYuzde(std::round(v.gecikmeOrani()));
    // The cap of six columns leaves room for more tiles; with four items, four columns is the
    // most. At 210 px each and three gaps of 12 they need 876 px to stand in one row.
    d->addWidget(new RpIzgara(
        {rpKpi(Ikon{0xf555}, DpxRenk::mavi, QStringLiteral("Açık Alacak"), crPara(v.bakiye),
               rpAdet(v.satirlar.size()) + QStringLiteral(" caride bekleyen bakiye")),
         rpKpi(Ikon{0xf071}, DpxRenk::kirmizi, QStringLiteral("Vadesi Geçen"), crPara(gecen),
               oran + QStringLiteral("'i gecikmede"), {},
               gecen > 0.004 ? std::optional<QColor>(QColor::fromRgba(kVdKirmizi)) : std::nullopt),
         rpKpi(Ikon{0xf073}, DpxRenk::camgobegi, QStringLiteral("Vadesi Gelmemiş"), crPara(v.kova.gelmemis),
               QStringLiteral("Takvimde, sorunsuz")),
         rpKpi(Ikon{0xf3ed}, v.limitAsan >= 1 ? DpxRenk::kirmizi : DpxRenk::gri, QStringLiteral("Limit Aşan"),
               rpAdet(v.limitAsan) + QStringLiteral(" cari"),
               QStringLiteral("Risk limitinin üstünde bakiye"))},
        210, 6));
    d->addSpacing(2);
    // Ring and bar get the same slices, so their colours and amounts match.
    const QList<RpDilim> dilimler = rpKovaDilimleri(v.kova);
    // A rule text sent with the report takes precedence; the built-in wording is only the
    // fallback.
    const QString dipnot =
        v.kural.isEmpty()
            ? QStringLiteral(
                  "Tahsilatın en eski borcu kapattığı (FIFO) varsayımıyla hesaplanır; cari detayındaki "
                  "yaşlandırmayla aynı kuraldır. Vadesi bugün olan \"gelmemiş\" sayılır.")
            : v.kural;
    d->addWidget(rpKart(Ikon{0xf200}, QStringLiteral("Yaşlandırma Dağılımı"),
                        v.tarih.isEmpty() ? QString() : crTarih(v.tarih) + QStringLiteral(" itibarıyla"),
                        new VdDagilim(new VdHalka(dilimler, oran), vdYaslandirmaCubugu(dilimler, dipnot))));
    d->addWidget(vdCariKarti(v, suzgec, acilinca));
    // With nothing owed the card is left out altogether, without an empty state.
    if (!v.borclar.isEmpty())
        d->addWidget(vdBorcKarti(v, acilinca));
    return w;
}

} // namespace

// Returns the tab without a parent, so the caller has to place it in a layout or give it one.
QWidget *rpVadeSekmesi(Kapsayici &oturum) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpVadeSekmesi"));
    auto *d = dpxDikeyDuzen(w, 12);
    auto *csv = new RpCsvDugmesi(oturum, QStringLiteral("vade-analizi"), [] { return Json::object(); });
    // Read once when the tab is built. The same value is used again when a report arrives, so a
    // right changed meanwhile shows only in a new tab.
    const bool hak = rpYetki(oturum).raporAktar;
    // Before the first report there are no permissions from it yet, so the button's visibility is
    // decided with the empty set and again on arrival.
    csv->setVisible(rpAktarimIzni(hak, RpIzinler::bos()));
    QLabel *tarih = rpYazi(QStringLiteral("Bugün itibarıyla"), 12.5, QFont::DemiBold, Tema::Palet::gri700);
    d->addWidget(rpAracCubugu({tarih}, {csv}));
    // The search and the box outlive a reload (the body is built again) but not the tab.
    auto suzgec = std::make_shared<VdSuzgec>();
    // The callback below belongs to the frame, not to the toolbar, so it holds guarded pointers:
    // they turn null when the button or label is destroyed, and the update is then skipped.
    QPointer<RpCsvDugmesi> csvP = csv;
    QPointer<QLabel> tarihP = tarih;
    Kapsayici *k = &oturum;
    d->addWidget(rpVeri<QString, RpVade>(
        rpVadeProvider(oturum), QString(),
        {.webYolu = QStringLiteral("/raporlar/vade-analizi"),
         .tekrarDene =
             [k] {
                 rpTazele(*k);
             }},
        [k, suzgec](const RpVade &v) { return vdGovde(*k, v, suzgec); },
        [csvP, tarihP, hak](const RpVade &v) {
            if (csvP)
                csvP->setVisible(rpAktarimIzni(hak, v.izinler));
            // The report's own date replaces the general wording, which comes back if a later
            // report has none.
            if (tarihP)
                tarihP->setText(v.tarih.isEmpty() ? QStringLiteral("Bugün itibarıyla")
                                                  : crTarih(v.tarih) + QStringLiteral(" itibarıyla"));
        }));
    // Takes up the spare height, so a short body stays at the top under the toolbar.
    d->addStretch(1);
    return w;
}

} // namespace tarvix
