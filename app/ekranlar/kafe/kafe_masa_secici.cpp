/*
 * Shows a dialog for choosing the other table of a move or merge, and a smaller one that confirms
 * a drop already made. kafeMasaSeciciAc wraps a MasaSecici in a KfPencere and suspends until the
 * dialog answers. Inside the picker, a tapped hall or table goes through salonSec or masaSec,
 * which stores one id and calls kur to rebuild the pills, tiles and summary from the fields. sonuc
 * turns the stored pick into a MasaSurukleme, and the confirm button hands that record to kapat,
 * so it comes back to the waiting coroutine as a QVariant.
 */
#include "app/ekranlar/kafe/kafe_masa_secici.h"

#include "app/ekranlar/kafe/kafe_pos_gorunum.h"
#include "app/ekranlar/kafe/kafe_pos_masa.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yan_kaydirici.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace kafe {

namespace {

// One tile of the picker: the table's name, and its state, capacity or amount.
class SeciciMasa : public QWidget {
public:
    // The three flags are fixed for the tile's life; a new pick reaches the screen through new
    // tiles made by kur, not by updating this one.
    SeciciMasa(KafeMasa masa, bool uygun, bool kaynak, bool secili, std::function<void()> sec)
        : masa_(std::move(masa)), uygun_(uygun), kaynak_(kaynak), secili_(secili), sec_(std::move(sec)) {
        setObjectName(QStringLiteral("kafe-secici-masa-%1").arg(masa_.id));
        setFixedSize(150, 76);
        setCursor(uygun_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setAccessibleName(masa_.ad);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The source can't be picked either, but it stays at full opacity so the user can still
        // see where the move or merge starts.
        if (!uygun_ && !kaynak_)
            p.setOpacity(0.4);
        const KfTon ton = kafeMasaDurumTonu(masa_.durum);
        QRgb zemin = ton.zemin, kenar = ton.kenar;
        qreal kalinlik = 1;
        // The pick's colours win over the source's, and both replace the border of the table's
        // state. The source keeps its state's fill and only gets a darker, thicker outline.
        if (secili_) {
            zemin = KfPalet::markaYumusak;
            kenar = KfPalet::marka;
            kalinlik = 2;
        } else if (kaynak_) {
            kenar = KfPalet::murekkep;
            kalinlik = 2;
        }
        // A pen is centred on its path, so the outline is pulled in by half its width: 0.5 for the
        // 1 px border, 1 for the 2 px one. Without this the outer half would be clipped at the
        // widget's edge.
        const qreal k = kalinlik / 2;
        p.setPen(QPen(kfRenk(kenar), kalinlik));
        p.setBrush(kfRenk(zemin));
        p.drawRoundedRect(QRectF(rect()).adjusted(k, k, -k, -k), 12, 12);
        const QRectF ic = QRectF(rect()).adjusted(12, 10, -12, -10);
        const QFont ad = dpxYazi(14, QFont::Bold);
        p.setFont(ad);
        p.setPen(kfRenk(KfPalet::murekkep));
        // The padded area is 150 - 24 = 126 wide. A picked tile leaves 106 for the name, and the
        // 16 px icon at the right edge then stands 4 px clear of it.
        const qreal adYeri = ic.width() - (secili_ ? 20 : 0);
        p.drawText(QRectF(ic.x(), ic.y(), adYeri, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(ad).elidedText(masa_.ad, Qt::ElideRight, adYeri));
        if (secili_)
            ikonCiz(p, QRectF(ic.right() - 16, ic.y(), 16, 24), pos::kDaireTamam, 14, kfRenk(KfPalet::marka));
        // The order matters: the source normally has a bill of its own, yet must read "Bu masa"
        // rather than its amount. Capacity is appended only when above 0, so an unset one doesn't
        // show as "0 kişilik".
        QString alt;
        if (kaynak_)
            alt = QStringLiteral("Bu masa");
        else if (masa_.adisyon)
            alt = kfPara(masa_.adisyon->toplam);
        else {
            alt = kafeMasaDurumuEtiketi(masa_.durum);
            if (masa_.kapasite > 0)
                alt += QStringLiteral(" · ") + QString::number(masa_.kapasite) + QStringLiteral(" kişilik");
        }
        const QFont kucuk = dpxYazi(12, QFont::DemiBold);
        p.setFont(kucuk);
        p.setPen(kfRenk(masa_.adisyon ? ton.on : KfPalet::silik));
        p.drawText(QRectF(ic.x(), ic.bottom() - 20, ic.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(kucuk).elidedText(alt, Qt::ElideRight, ic.width()));
    }
    // The pick happens on release, and only inside the tile, so dragging off before letting go
    // cancels it.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (uygun_ && sec_ && olay->button() == Qt::LeftButton &&
            rect().contains(olay->position().toPoint())) {
            // The callback leads to masaSec and kur, which empties the layout holding this very
            // tile. Calling a local copy keeps the function object alive even if the tile and its
            // sec_ go away during the call.
            const auto sec = sec_;
            sec();
        }
    }

private:
    KafeMasa masa_;
    bool uygun_;
    bool kaynak_;
    bool secili_;
    std::function<void()> sec_;
};

// The pick's summary: the prompt, or the move's or merge's title and consequences.
class OzetKutusu : public QWidget {
public:
    // dolu only chooses the colours, the accent tone for a ready result and the neutral one for
    // the prompt; kur adds the text as child widgets over the painted box.
    explicit OzetKutusu(bool dolu) : dolu_(dolu) { setMinimumHeight(64); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kfRenk(dolu_ ? kfTonMarka.kenar : KfPalet::cizgi), 1));
        p.setBrush(kfRenk(dolu_ ? kfTonMarka.zemin : KfPalet::yumusak));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }

private:
    bool dolu_;
};

// Scrolls along one axis only. The content is resized to the viewport, so a wrapping grid gets the
// visible width to break its rows by. The area is returned without a parent, and the caller has to
// place it in a layout.
QScrollArea *kaydirma(Qt::Orientation yon) {
    auto *a = new QScrollArea;
    a->setFrameShape(QFrame::NoFrame);
    a->setWidgetResizable(true);
    a->setHorizontalScrollBarPolicy(yon == Qt::Horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    a->setVerticalScrollBarPolicy(yon == Qt::Horizontal ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    a->viewport()->setAutoFillBackground(false);
    a->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    return a;
}

} // namespace

// Opens on the source's hall if the plan has it, else on the first hall, else on 0, which matches
// no hall in kur. With halls 3 and 5, a source in hall 5 opens 5, and one in hall 9 opens 3.
MasaSecici::MasaSecici(MasaPlani plan, KafeMasa kaynak, MasaSuruklemeTuru tur, int pencereYuksekligi)
    : plan_(std::move(plan)), kaynak_(std::move(kaynak)), tur_(tur), pencereYuksekligi_(pencereYuksekligi) {
    const bool kaynakSalonu =
        kaynak_.salonId > 0 && std::any_of(plan_.salonlar.begin(), plan_.salonlar.end(),
                                           [&](const KafeSalon &s) { return s.id == kaynak_.salonId; });
    salon_ = kaynakSalonu ? kaynak_.salonId : plan_.salonlar.isEmpty() ? 0 : plan_.salonlar.first().id;
    haplar_ = dpxDikeyDuzen();
    masalar_ = dpxDikeyDuzen(nullptr, -1, {0, 0, 0, 12});
    ozet_ = dpxDikeyDuzen();
    // These three layouts stay for the picker's life and fix the order from top to bottom; kur
    // replaces only what is in them.
    dizi()->addLayout(haplar_);
    dizi()->addLayout(masalar_);
    dizi()->addLayout(ozet_);
    // Owned by the picker from the start: a layout takes them only in some states, and a button
    // no layout took would outlive the picker.
    vazgec_ = vazgecDugmesi(this, QStringLiteral("kafe-secici-vazgec"), 52);
    vazgec_->setParent(this);
    const bool tasi = tur_ == MasaSuruklemeTuru::tasi;
    // Created without an action: kur attaches one when there is a result to confirm. That is why
    // the button must exist before the first kur call below.
    tamam_ = new KfDugme({.etiket = tasi ? QStringLiteral("Taşı") : QStringLiteral("Birleştir"),
                          .simge = tasi ? pos::kTasi : pos::kBirlestir,
                          .yukseklik = 52},
                         this);
    tamam_->setObjectName(QStringLiteral("kafe-secici-tamam"));
    kur();
}

int MasaSecici::kutuYuksekligi(int pencereYuksekligi) {
    // A window 800 high gives 336; from 858 up the cap of 360 applies.
    return std::min(360, int(pencereYuksekligi * 0.42));
}

bool MasaSecici::uygun(const KafeMasa &masa) const {
    if (masa.id == kaynak_.id)
        return false;
    // The open bill decides, not durum, so a table whose state looks occupied still counts as
    // empty for a move while it has no bill.
    return tur_ == MasaSuruklemeTuru::tasi ? !masa.adisyon : bool(masa.adisyon);
}

// The order of the arguments carries the direction, dragged table first. With source 4 and pick 7,
// a move asks for surukle(4, 7), while a merge asks for surukle(7, 4), so the pick's bill joins
// the source's.
std::optional<MasaSurukleme> MasaSecici::sonuc() const {
    if (!secilen_ || !plan_.masa(*secilen_))
        return std::nullopt;
    return tur_ == MasaSuruklemeTuru::tasi ? plan_.surukle(kaynak_.id, *secilen_)
                                           : plan_.surukle(*secilen_, kaynak_.id);
}

void MasaSecici::salonSec(qint64 salon) {
    salon_ = salon;
    kur();
}

// Doesn't test the table itself; the tiles call this only when uygun held for them. Another caller
// has to make the same check first.
void MasaSecici::masaSec(qint64 masa) {
    secilen_ = masa;
    kur();
}

QList<QWidget *> MasaSecici::dugmeler() const {
    return {vazgec_, tamam_};
}

// Rebuilds all three sections from plan_, salon_ and secilen_, so a setter only has to change its
// field and call this. The two buttons are kept, and only the confirm button's action is replaced.
void MasaSecici::kur() {
    bosalt(haplar_);
    bosalt(masalar_);
    bosalt(ozet_);
    // The callbacks made below hold this guarded pointer, which turns null if the picker is
    // destroyed before they run.
    QPointer<MasaSecici> ben(this);
    if (plan_.salonlar.size() >= 2) {
        auto *satir = new QWidget;
        auto *d = dpxYatayDuzen(satir, 8);
        for (const KafeSalon &s : plan_.salonlar) {
            // The pill counts the tables that can be picked, not all of them. In a hall of 6 where
            // the source and one other table have bills, a move shows 4 and a merge shows 1.
            int n = 0;
            for (const KafeMasa &m : s.masalar)
                n += uygun(m) ? 1 : 0;
            const qint64 id = s.id;
            auto *hap = new KfHap({.etiket = s.ad,
                                   .secili = s.id == salon_,
                                   .eylem = kfBagli(ben, &MasaSecici::salonSec, id),
                                   .sayi = n});
            hap->setObjectName(QStringLiteral("kafe-secici-salon-%1").arg(s.id));
            d->addWidget(hap);
        }
        d->addStretch(1);
        auto *alan = new KfYanKaydirici(nullptr, true);
        alan->setFixedHeight(48);
        alan->setWidget(satir);
        satir->setAutoFillBackground(false); // setWidget turns it on
        haplar_->addWidget(alan);
        haplar_->addSpacing(12);
    }
    // Points into plan_, which isn't changed while this runs. It stays null when salon_ matches no
    // hall, and the box then shows the same notice as for a hall without tables.
    const KafeSalon *salon = nullptr;
    for (const KafeSalon &s : plan_.salonlar)
        if (s.id == salon_)
            salon = &s;
    QWidget *kutu;
    if (!salon || salon->masalar.isEmpty()) {
        kutu = new KfBos({.simge = pos::kKisiler, .baslik = QStringLiteral("Bu salonda masa yok")});
    } else {
        auto *izgara = new QWidget;
        auto *d = new SarmaliDuzen(8, 8, false, izgara);
        for (const KafeMasa &m : salon->masalar) {
            const qint64 id = m.id;
            // secilen_ is optional, and an empty one equals no id, so no tile is marked before the
            // first pick.
            d->addWidget(new SeciciMasa(m, uygun(m), m.id == kaynak_.id, secilen_ == m.id,
                                        kfBagli(ben, &MasaSecici::masaSec, id)));
        }
        auto *alan = kaydirma(Qt::Vertical);
        alan->setWidget(izgara);
        izgara->setAutoFillBackground(false);
        kutu = alan;
    }
    kutu->setObjectName(QStringLiteral("kafe-secici-masalar"));
    // The notice and the grid get the same height, so switching between a full and an empty hall
    // doesn't change the box's size.
    kutu->setFixedHeight(kutuYuksekligi(pencereYuksekligi_));
    masalar_->addWidget(kutu);

    // Worked out once, so the box's colours, its text and the confirm button's action all follow
    // the same result.
    const std::optional<MasaSurukleme> s = sonuc();
    auto *ozet = new OzetKutusu(bool(s));
    ozet->setObjectName(QStringLiteral("kafe-secici-ozet"));
    auto *od = dpxDikeyDuzen(ozet, 8, {14, 12, 14, 12});
    if (s) {
        auto *baslik = kfEtiket(s->baslik(), dpxYazi(14, QFont::Bold), KfPalet::murekkep);
        baslik->setObjectName(QStringLiteral("kafe-secici-baslik"));
        od->addWidget(baslik);
        od->addWidget(new Maddeler(s->maddeler()));
    } else {
        auto *istem = kfEtiket(tur_ == MasaSuruklemeTuru::tasi ? QStringLiteral("Boş bir masaya dokunun.")
                                                               : QStringLiteral("Dolu bir masaya dokunun."),
                               dpxYazi(13, QFont::Medium), KfPalet::soluk);
        istem->setObjectName(QStringLiteral("kafe-secici-istem"));
        od->addWidget(istem);
    }
    ozet_->addWidget(ozet);
    if (s) {
        // The record is captured by value because s ends with this call, while the button is
        // pressed later.
        const MasaSurukleme kayit = *s;
        tamam_->eylemAyarla([ben, kayit] {
            if (ben)
                ben->kapat(QVariant::fromValue(kayit));
        });
    } else {
        // Drops the action of an earlier build, so the button can't confirm a result that no
        // longer holds.
        tamam_->eylemAyarla({});
    }
}

} // namespace kafe

QCoro::Task<std::optional<MasaSurukleme>> kafeMasaSeciciAc(QWidget *baglam, KafeMasa masa, MasaPlani plan,
                                                           MasaSuruklemeTuru tur) {
    // Without a window to measure, 800 stands in, which makes the tables' box 336 high.
    const int yukseklik = baglam && baglam->window() ? baglam->window()->height() : 800;
    // The plan is moved because nothing below reads it; the table is copied because its name is
    // still needed for the titles.
    auto *icerik = new kafe::MasaSecici(std::move(plan), masa, tur, yukseklik);
    const bool tasi = tur == MasaSuruklemeTuru::tasi;
    auto *pencere = new KfPencere(
        {.baslik = masa.ad + (tasi ? QStringLiteral(" adisyonunu taşı") : QStringLiteral(" ile birleştir")),
         .altBaslik =
             tasi ? QStringLiteral("Adisyonun geçeceği BOŞ masayı seçin. Kalemler, ödemeler ve mutfak "
                                   "fişleri taşınır.")
                  : QStringLiteral("Adisyonu ") + masa.ad +
                        QStringLiteral(" hesabına katılacak DOLU masayı seçin; o masa boşalır."),
         .simge = tasi ? pos::kTasi : pos::kBirlestir,
         .ton = kfTonMarka,
         .icerik = icerik,
         .eylemler = icerik->dugmeler(),
         .enGenis = 720});
    pencere->setObjectName(QStringLiteral("kafe-masa-secici-") +
                           (tasi ? QStringLiteral("tasi") : QStringLiteral("birlestir")));
    const QVariant yanit = co_await dpxDiyalogAc(baglam, pencere);
    // An answer that holds no MasaSurukleme, such as the empty QVariant, becomes nullopt, so the
    // caller sees a cancelled dialog as no choice.
    if (!yanit.canConvert<MasaSurukleme>())
        co_return std::nullopt;
    co_return yanit.value<MasaSurukleme>();
}

QCoro::Task<bool> kafeSuruklemeOnayi(QWidget *baglam, MasaSurukleme s) {
    auto *icerik = new kafe::PencereIcerigi;
    icerik->dizi()->addWidget(new kafe::Maddeler(s.maddeler()));
    auto *vazgec = kafe::vazgecDugmesi(icerik, QStringLiteral("kafe-surukle-vazgec"), 52);
    const bool tasi = s.tur == MasaSuruklemeTuru::tasi;
    // The button's action may run after the content is gone, so it checks this pointer before
    // closing.
    QPointer<kafe::PencereIcerigi> p(icerik);
    auto *tamam = new KfDugme({.etiket = tasi ? QStringLiteral("Taşı") : QStringLiteral("Birleştir"),
                               .simge = tasi ? pos::kTasi : pos::kBirlestir,
                               .eylem =
                                   [p] {
                                       if (p)
                                           p->kapat(true);
                                   },
                               .yukseklik = 52});
    tamam->setObjectName(QStringLiteral("kafe-surukle-tamam"));
    tamam->setProperty("dpxIlkOdak", true);
    auto *pencere = new KfPencere({.baslik = s.baslik(),
                                   .simge = tasi ? pos::kTasi : pos::kBirlestir,
                                   .ton = kfTonMarka,
                                   .icerik = icerik,
                                   .eylemler = {vazgec, tamam},
                                   .enGenis = 460});
    pencere->setObjectName(QStringLiteral("kafe-surukle-onay"));
    const QVariant yanit = co_await dpxDiyalogAc(baglam, pencere);
    // An empty QVariant converts to false, so only the confirm button's kapat(true) counts as
    // consent.
    co_return yanit.toBool();
}

} // namespace tarvix
