/*
 * Draws the repeat-customer badge and builds the box that shows a customer's earlier orders. The
 * badge only paints its count and runs the action it was given on a click; the box does its own
 * loading through the loader passed in. Each load empties the box's body and shows a spinner, then
 * ends in the order list or in an error with a retry button that starts the same path again. The
 * window function wraps that box in a dialog and finishes with it.
 */
#include "app/ekranlar/ortak/tekrar_musteri.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

const QColor kArka = QColor::fromRgba(P::indigo100), kYazi = QColor::fromRgba(P::indigo800);

// Plain text is forced because QLabel would otherwise guess the format, and a name, item title or
// error message holding tags would be rendered as markup.
QLabel *etiket(const QString &m, const QString &stil, QWidget *ust = nullptr) {
    auto *l = new QLabel(m, ust);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(stil);
    l->setWordWrap(true);
    return l;
}

// The pointer must not be null, since rethrowing a null one is undefined; the caller passes it
// only after a catch has filled it. An exception with an empty message, or one not derived from
// std::exception, gets the general text.
QString hataMetni(std::exception_ptr h) {
    try {
        std::rethrow_exception(h);
    } catch (const std::exception &e) {
        const QString m = QString::fromUtf8(e.what());
        return m.isEmpty() ? QStringLiteral("Geçmiş alınamadı.") : m;
    } catch (...) {
        return QStringLiteral("Geçmiş alınamadı.");
    }
}

// The box's content; it loads when made and on "Tekrar dene".
class GecmisKutusu : public QWidget {
public:
    GecmisKutusu(MusteriGecmisiYukleyici y, QWidget *ust) : QWidget(ust), yukleyici_(std::move(y)) {
        setObjectName(QStringLiteral("musteri-gecmisi"));
        // The dialog shows the box as given: without a ground of its own its title lay on the
        // dimmed backdrop.
        setAttribute(Qt::WA_StyledBackground);
        // The selector names this object alone, so the ground and the rounded corners do not
        // spread to the child widgets; it must match the object name set above.
        setStyleSheet(QStringLiteral("#musteri-gecmisi{background:%1;border-radius:14px;}")
                          .arg(Tema::stilRengi(P::beyaz)));
        setMinimumWidth(460);
        setMaximumWidth(620);
        auto *d = dpxDikeyDuzen(this, 10, {20, 18, 20, 18});
        d->addWidget(etiket(
            QStringLiteral("Müşteri geçmişi"),
            QStringLiteral("font-size:16px;font-weight:800;color:%1;").arg(Tema::stilRengi(P::gri900))));
        govde_ = new QVBoxLayout;
        d->addLayout(govde_, 1);
        auto *kapat = new DpxDugme({.etiket = QStringLiteral("Kapat"),
                                    .eylem =
                                        [this] {
                                            dpxDiyalogKapat(this);
                                        }},
                                   this);
        d->addWidget(kapat, 0, Qt::AlignRight);
        // Comes last: the load writes into govde_ at once, before its first suspension.
        yukle();
    }

private:
    // Widgets go through deleteLater because a retry runs inside the click of a button that is
    // itself removed here. Deleting the layout item does not delete its widget, so both are
    // released.
    void temizle() {
        while (QLayoutItem *o = govde_->takeAt(0)) {
            if (o->widget())
                o->widget()->deleteLater();
            delete o;
        }
    }

    // The dropped task does not stop the load: a QCoro coroutine starts at once and runs on
    // without its task. Loads do not overlap, as the retry button appears only after one has
    // failed.
    void yukle() { _yukle(); }

    QCoro::Task<> _yukle() {
        // The box can be closed while the answer is awaited; this pointer then turns null, and no
        // member may be touched.
        QPointer<GecmisKutusu> ben(this);
        temizle();
        govde_->addWidget(new DpxDonenSimge(14, P::gri400), 0, Qt::AlignCenter);
        std::optional<MusteriGecmisi> g;
        std::exception_ptr hata;
        // The call itself is inside the try, so a loader that throws before returning its task
        // ends in the same error view.
        try {
            auto gorev = yukleyici_();
            MusteriGecmisi m = co_await std::move(gorev);
            g = std::move(m);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben)
            co_return;
        ben->temizle();
        // Empty only when the load threw, so hata is set here.
        if (!g) {
            ben->govde_->addWidget(
                etiket(hataMetni(hata),
                       (QStringLiteral("color:") + Tema::stilRengi(P::kirmizi600) + QStringLiteral(";"))));
            ben->govde_->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                                 .eylem =
                                                     [b = ben] {
                                                         if (b)
                                                             b->yukle();
                                                     }}),
                                   0, Qt::AlignLeft);
            co_return;
        }
        ben->goster(*g);
    }

    // Expects an emptied body, as it only appends. With detection off it stops after the customer
    // line, with neither count nor list.
    void goster(const MusteriGecmisi &g) {
        QStringList ust;
        if (!g.alici.isEmpty())
            ust << g.alici;
        if (!g.ilceIl.isEmpty())
            ust << g.ilceIl;
        if (!ust.isEmpty())
            govde_->addWidget(
                etiket(ust.join(QStringLiteral(" · ")),
                       QStringLiteral("font-weight:700;color:%1;").arg(Tema::stilRengi(P::gri700))));
        if (!g.acik) {
            govde_->addWidget(etiket(QStringLiteral("Tekrar müşteri tespiti kapalı."),
                                     QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri500))));
            return;
        }
        // The total is its own figure, not the length of the list below, so the two may differ.
        govde_->addWidget(etiket(QStringLiteral("%1 önceki sipariş").arg(g.toplam),
                                 QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri500))));
        auto *kaydirma = dpxKaydirmaAlani();
        kaydirma->setMinimumHeight(220);
        auto *liste = new QWidget;
        auto *ld = dpxDikeyDuzen(liste, 8);
        if (g.siparisler.isEmpty())
            ld->addWidget(etiket(QStringLiteral("Önceki sipariş bulunamadı."),
                                 QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri500))));
        for (const OncekiSiparis &s : g.siparisler) {
            // The channel's name leads, with the marketplace as the fallback when it is empty.
            QString bas = (s.kanalAdi.isEmpty() ? s.pazaryeri : s.kanalAdi) + QStringLiteral(" · ") +
                          s.siparisNo + QStringLiteral(" · ") + crTarihSaat(s.tarih);
            if (!s.durumEtiket.isEmpty())
                bas += QStringLiteral(" · ") + s.durumEtiket;
            // A cancelled or returned order has its heading in red.
            const QString renk =
                s.iptal || s.iade ? (Tema::stilRengi(P::kirmizi700)) : Tema::stilRengi(P::gri900);
            ld->addWidget(etiket(bas, QStringLiteral("font-weight:700;color:%1;").arg(renk)));
            QStringList kalemler;
            // The quantity is written only above one: 3 of "Kalem" gives "Kalem x3", a single one
            // just "Kalem".
            for (const OncekiKalem &k : s.kalemler)
                kalemler << (k.adet > 1 ? k.baslik + QStringLiteral(" x") + QString::number(k.adet)
                                        : k.baslik);
            if (!kalemler.isEmpty())
                ld->addWidget(
                    etiket(kalemler.join(u'\n'),
                           QStringLiteral("color:%1;font-size:12px;").arg(Tema::stilRengi(P::gri600))));
        }
        // Takes up the spare height, so a short list stays at the top instead of spreading out.
        ld->addStretch();
        // Handed over once its layout is in place, as QScrollArea requires; the area then owns it.
        kaydirma->setWidget(liste);
        govde_->addWidget(kaydirma, 1);
    }

    MusteriGecmisiYukleyici yukleyici_;
    QVBoxLayout *govde_;
};

} // namespace

TekrarMusteriRozeti::TekrarMusteriRozeti(qint64 oncekiSiparis, std::function<void()> eylem, QWidget *ust)
    : QWidget(ust), sayi_(oncekiSiparis), eylem_(std::move(eylem)) {
    setObjectName(QStringLiteral("tekrar-musteri-rozeti"));
    setToolTip(kIpucu);
    // Without an action the badge is a plain label: no hand cursor, and clicks do nothing.
    if (eylem_)
        setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The number is written without grouping: 1500 gives "Tekrar müşteri · 1500".
QString TekrarMusteriRozeti::metin(qint64 n) {
    return QStringLiteral("Tekrar müşteri · ") + QString::number(n);
}

QString TekrarMusteriRozeti::metin() const {
    return metin(sayi_);
}

// The fixed size policy makes this the badge's real size, so the font must stay the one paintEvent
// uses or the text is cut. A text 100 wide and 14 high gives 116 by 20, which paintEvent rounds
// with a radius of 10 into a pill.
QSize TekrarMusteriRozeti::sizeHint() const {
    const QFontMetrics o(dpxYazi(11.5, QFont::DemiBold));
    return {o.horizontalAdvance(metin()) + 16, o.height() + 6};
}

void TekrarMusteriRozeti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kArka);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    p.setFont(dpxYazi(11.5, QFont::DemiBold));
    p.setPen(kYazi);
    p.drawText(rect(), Qt::AlignCenter, metin());
}

// Acts on release, and only inside the badge, so dragging off it before letting go cancels the
// click.
void TekrarMusteriRozeti::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && eylem_)
        eylem_();
}

// The box is already loading when it is returned.
QWidget *musteriGecmisiKutusu(MusteriGecmisiYukleyici yukleyici, QWidget *ust) {
    return new GecmisKutusu(std::move(yukleyici), ust);
}

QCoro::Task<> musteriGecmisiPenceresi(QWidget *baglam, MusteriGecmisiYukleyici yukleyici) {
    QWidget *kutu = musteriGecmisiKutusu(std::move(yukleyici));
    co_await dpxDiyalogAc(baglam, kutu);
}

} // namespace tarvix
