/*
 * Draws one of three sections of definitions: text templates by kind, bank accounts or header
 * templates. The list loaded through akis_ is the one source of the page: ciz() decides whether to
 * redraw, kartKur() replaces the single card, and the section's builder reads its records through
 * kayitlar(). Buttons carry a copy of their record into pencere(), sil() or varsayilanYap(),
 * coroutines that hand the work to akis_. The page can be destroyed while one of them waits, so
 * members are touched after a wait only once a QPointer to the page has been tested. The section
 * is fixed at construction, while the kind of text can change with no new load.
 */
#include "app/ekranlar/teklif/ek/tanimlar_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/modul_sekmesi.h"
#include "app/ekranlar/teklif/ek/baslik_sablon_penceresi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/tkl_baslik_sablonu.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/ek/tanim_pencereleri.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_modul_basligi.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// One field of a record as text. The builders test the result with isEmpty() to leave out optional
// parts such as an IBAN or a logo.
QString m(const Json &j, const char *a) {
    return azS(azAlan(j, a));
}

// What differs between the sections. The members point at string literals, so a copy stays valid
// for the whole run, also across a coroutine's wait. The initialisers below are positional: a new
// member must be added to all three in the same place.
struct Bolum {
    const char *sekme, *baslik, *altBaslik, *silYolu, *silBasligi;
};

// The header templates' case leaves the switch and meets the return after it, so a value outside
// the enum also gets a complete set rather than running off the end. listeYolu() and
// kimlikAnahtari() are built the same way, so a new section needs a case in all three.
Bolum bolumBilgisi(TeklifTanimBolumu b) {
    switch (b) {
    case TeklifTanimBolumu::tanimlar:
        return {"tanimlar", "Teklif Tanımları",
                "Teklif oluştururken kullanılan ödeme planı, teslim şekli, ticari koşul, geçerlilik ve not "
                "şablonları",
                "/teklif-ek/tanimlar/sil", "Bu tanım silinsin mi?"};
    case TeklifTanimBolumu::banka:
        return {"banka", "Banka Bilgileri",
                "Teklif belgelerinde gösterilecek banka hesapları (TL / EUR / USD IBAN)",
                "/teklif-ek/tanimlar/banka-sil", "Bu banka silinsin mi?"};
    case TeklifTanimBolumu::baslik:
        break;
    }
    return {"banner", "Teklif Başlık Şablonları",
            "Teklif PDF üst başlığı: 2 logo, filigran (su damgası), bant rengi ve sayfa kenar boşlukları. "
            "Varsayılan şablon yeni tekliflerde otomatik kullanılır.",
            "/teklif-ek/tanimlar/baslik-sablon-sil", "Bu şablon silinsin mi?"};
}

// The default mark of the text table and the bank table. The header template cards build theirs
// separately, in another colour pair.
DpxPill::Veri varsayilanPili() {
    const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("giris"));
    return {.metin = QStringLiteral("Varsayılan"), .arka = arka, .yazi = yazi};
}

using sz::etiket;

// The bank table's sideways scroll: as tall as the table at the width it is laid out in, with
// room for the scroll bar while it shows.
class YanKaydirma : public QScrollArea {
public:
    // Takes over the table: setWidget() makes the scroll area its owner. The size is worked out
    // last, when the table and the scroll bar policies it depends on are in place.
    explicit YanKaydirma(QWidget *tablo) {
        setObjectName(QStringLiteral("tb-kaydirma"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The height is fixed to the table's own, so there is nothing to scroll vertically; the
        // page around it does that.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        viewport()->setAutoFillBackground(false);
        setWidget(tablo);
        tablo->setAutoFillBackground(false);
        // The table can change its height while this area keeps its size, for instance when its
        // layout is redone. resizeEvent() would miss that, so the table's own events are watched
        // too.
        tablo->installEventFilter(this);
        boyla();
    }

protected:
    // The event is always passed on to QScrollArea, which follows the same widget's events to keep
    // its scroll bars right.
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::Resize || olay->type() == QEvent::LayoutRequest)
            boyla();
        return QScrollArea::eventFilter(nesne, olay);
    }
    void resizeEvent(QResizeEvent *olay) override {
        QScrollArea::resizeEvent(olay);
        boyla();
    }

private:
    // Fixes the height from the width the table really gets. A table needing 600 px in a viewport
    // of 500 is measured at 600; if it is 200 high there and the scroll bar's hint is 14, the area
    // becomes 200 + 14 + 8 = 222. In a viewport of 700 it is measured at 700 and nothing is added.
    void boyla() {
        QWidget *t = widget();
        if (!t)
            return;
        // With a resizable widget the table is stretched to the viewport but not squeezed below
        // its minimum, so the larger of the two is its laid out width.
        const int en = std::max(t->minimumSizeHint().width(), viewport()->width());
        int boy = t->hasHeightForWidth() ? t->heightForWidth(en) : -1;
        // A negative height means that the table has no height for width; its plain size hint is
        // used then.
        if (boy < 0)
            boy = t->sizeHint().height();
        const bool cubuk = en > viewport()->width();
        const int yeni = boy + (cubuk ? horizontalScrollBar()->sizeHint().height() + 8 : 0);
        // Setting the height causes a resize, which calls boyla() again. Without this test each
        // pass would set the height anew; with it the second pass finds nothing to change.
        if (height() != yeni)
            setFixedHeight(yeni);
    }
};

// The cards' flowing rows inside a card: as tall as its rows at the width it has, asked again
// whenever that width changes (the card around it does not pass the question on).
class SarmaliKutu : public QWidget {
public:
    // The fixed vertical policy makes the surrounding layout give exactly the height of
    // sizeHint(), so the rows are neither cut nor spread.
    SarmaliKutu() { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); }
    // 340 is the fixed width of one card in kart(), so the box can shrink to a single column but
    // no further.
    QSize sizeHint() const override { return {340, boy()}; }
    QSize minimumSizeHint() const override { return {340, boy()}; }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        // Only the width decides how the cards wrap. The height change that follows from
        // updateGeometry() must not ask again, or the box would keep its layout busy with itself.
        if (olay->oldSize().width() != olay->size().width())
            updateGeometry();
    }

private:
    // A width below one card, as before the first layout, counts as 340: the height is then that
    // of a single column. Without a layout the box has no height.
    int boy() const { return layout() ? layout()->heightForWidth(std::max(width(), 340)) : 0; }
};

// The arguments are taken by value and so live in the coroutine's frame until the save is done.
// The lambdas in pencere() are plain functions that only return this task; were they coroutines
// themselves, their captures could be gone before the save resumed.
QCoro::Task<QString> kaydiGonder(SzAkis::Kayit kaydet, QString yol, Json govde) {
    co_return co_await kaydet(std::move(yol), std::move(govde));
}

} // namespace

QString TeklifTanimlarEkrani::listeYolu(TeklifTanimBolumu bolum) {
    switch (bolum) {
    case TeklifTanimBolumu::tanimlar:
        return QStringLiteral("/teklif-ek/tanimlar/liste");
    case TeklifTanimBolumu::banka:
        return QStringLiteral("/teklif-ek/tanimlar/banka-liste");
    case TeklifTanimBolumu::baslik:
        break;
    }
    return QStringLiteral("/teklif-ek/tanimlar/baslik-sablon-liste");
}

// The tab counts only for the text templates. Without one the key ends in the hyphen,
// "teklif-tanimlar-", even though the page then starts on the kind "odeme_plani".
QString TeklifTanimlarEkrani::kimlikAnahtari(TeklifTanimBolumu bolum, const std::optional<QString> &tab) {
    switch (bolum) {
    case TeklifTanimBolumu::tanimlar:
        return QStringLiteral("teklif-tanimlar-") + tab.value_or(QString());
    case TeklifTanimBolumu::banka:
        return QStringLiteral("teklif-banka");
    case TeklifTanimBolumu::baslik:
        break;
    }
    return QStringLiteral("teklif-banner");
}

// The order matters: the frame needs the flow, and the first drawing needs both. tur_ is only the
// wanted kind; gosterilenTur() settles which one is shown once the data is there.
TeklifTanimlarEkrani::TeklifTanimlarEkrani(Kapsayici &oturum, TeklifTanimBolumu bolum,
                                           std::optional<QString> tab, QWidget *ust)
    : QWidget(ust), oturum_(oturum), bolum_(bolum), tur_(tab.value_or(QStringLiteral("odeme_plani"))) {
    setObjectName(kimlikAnahtari(bolum, tab));
    const QString yol = listeYolu(bolum);
    // akis_ is read when the loader runs, not when it is made, so the loader must not be called
    // before this assignment is complete. The path is captured as a copy because it is a local.
    akis_ = new SzAkis(this, oturum, [this, yol]() { return akis_->veriGetir(yol); });
    cerceve_ = new SzCerceve(
        akis_,
        [this] {
            icerik_ = new QWidget;
            QVBoxLayout *d = szIcerikDizisi(icerik_);
            // The stretch stays last and takes the spare height; kartKur() inserts the card at
            // index 0, above it, so a short card keeps to the top of the page.
            d->addStretch(1);
            return icerik_;
        },
        this);
    const Bolum b = bolumBilgisi(bolum);
    DpxModulBaslik::Ayar ayar;
    ayar.simge = Ikon{0xf573};
    ayar.baslik = QString::fromUtf8(b.baslik);
    ayar.altBaslik = QString::fromUtf8(b.altBaslik);
    ayar.sekmeler = TeklifModulBasligi::sekmeler();
    ayar.seciliAnahtar = QString::fromUtf8(b.sekme);
    // The lambda keeps its own copy of the function made from the session, so it needs nothing of
    // this constructor once that has returned.
    ayar.sekmeSecildi = [git = modulSekmesineGit(oturum)](const DpxSekme &s) {
        git(s);
    };
    cerceve_->basligiAyarla(new DpxModulBaslik(std::move(ayar)));
    // Last, because ciz() uses cerceve_ and akis_ and both must be set before it can be called.
    szEkraniBaslat(this, cerceve_, akis_, [this] { ciz(); });
}

// False until the data is loaded, since the right to write comes with the data. The builders leave
// out the buttons on false instead of disabling them.
bool TeklifTanimlarEkrani::yazabilir() const {
    return akis_->veri() && tanim::yazabilir(*akis_->veri());
}

// The kind to show, settled from the server's list of kinds and the wanted tur_. Callers go by the
// key of this result and not by tur_, so the chips, the records, the save and the delete agree on
// one kind. Without data it is an empty kind.
tanim::Tur TeklifTanimlarEkrani::gosterilenTur() const {
    if (!akis_->veri())
        return {};
    return tanim::gosterilenTur(azL(azAlan(*akis_->veri(), "turler")), tur_);
}

// No request is sent: the records are looked up by kind in the data already loaded, so another
// kind needs only a redraw.
void TeklifTanimlarEkrani::turSec(const QString &tur) {
    tur_ = tur;
    ciz();
}

// The section's records, empty while nothing is loaded. The text templates lie one level deeper,
// under their kind: for "odeme_plani" the list is the field "odeme_plani" of "tanimlar". Banks and
// header templates are plain lists of the answer.
QList<Json> TeklifTanimlarEkrani::kayitlar() const {
    if (!akis_->veri())
        return {};
    const Json &v = *akis_->veri();
    switch (bolum_) {
    case TeklifTanimBolumu::tanimlar:
        return azL(azAlan(azAlan(v, "tanimlar"), gosterilenTur().anahtar.toStdString()));
    case TeklifTanimBolumu::banka:
        return azL(azAlan(v, "bankalar"));
    case TeklifTanimBolumu::baslik:
        break;
    }
    return azL(azAlan(v, "sablonlar"));
}

// icerik_ is null until the frame has called the builder given to it in the constructor, so a call
// before that updates the frame alone.
void TeklifTanimlarEkrani::ciz() {
    cerceve_->guncelle();
    // Made again for new data, another kind or the busy flag: the lists are short.
    if (!icerik_ || !akis_->yenidenCizilecek(cizilen_, tur_))
        return;
    kartKur();
}

// Replaces the card whole instead of changing it in place, so no builder has to clear old rows.
void TeklifTanimlarEkrani::kartKur() {
    if (kart_)
        szKaldir(kart_);
    // The table was a child of the card just removed. tanimKarti() sets the pointer again only
    // when it has rows; for an empty list and the other sections it stays null.
    tablo_ = nullptr;
    kart_ = bolum_ == TeklifTanimBolumu::banka    ? bankaKarti()
            : bolum_ == TeklifTanimBolumu::baslik ? sablonKarti()
                                                  : tanimKarti();
    // The cast relies on szIcerikDizisi() having given the content a QVBoxLayout, as the
    // constructor shows. Index 0 keeps the card above the stretch.
    static_cast<QVBoxLayout *>(icerik_->layout())->insertWidget(0, kart_);
}

// The title row shared by the three cards. The button for a new record exists only with the right
// to write and opens pencere() with no record, which is how that method tells a new one from an
// edit.
QWidget *TeklifTanimlarEkrani::kartBasligi(const QString &baslik, const QString &yeniEtiketi,
                                           const QString &yeniAnahtari) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, -1, {16, 14, 16, 4});
    QLabel *b = etiket(baslik, 15, gri900, QFont::Bold);
    b->setObjectName(QStringLiteral("tanim-kart-basligi"));
    d->addWidget(b, 1);
    if (yazabilir()) {
        // The handler holds a guarded pointer rather than this, so a call after the page is gone
        // does nothing.
        QPointer<TeklifTanimlarEkrani> ben = this;
        auto *yeni =
            new DpxDugme({.etiket = yeniEtiketi, .simge = Ikon{0x2b}, .birincil = true, .eylem = [ben] {
                              if (!ben)
                                  return;
                              // A QCoro task starts running at once and goes on when its handle is
                              // dropped, so the handler does not wait for the window to close.
                              QCoro::Task<> is = ben->pencere(std::nullopt);
                              Q_UNUSED(is);
                          }});
        yeni->setObjectName(yeniAnahtari);
        // The busy state is fixed when the button is made. It becomes usable again because a
        // change of the busy flag has the card made anew.
        yeni->setEnabled(!akis_->mesgul());
        d->addWidget(yeni);
    }
    return w;
}

// Builds the kind chips and, under them, the table or the hint for an empty kind. Data must be
// loaded, as the list of kinds is read straight from it.
QWidget *TeklifTanimlarEkrani::tanimKarti() {
    const tanim::Tur tur = gosterilenTur();
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 12, {16, 4, 16, 16});

    const QList<Json> turler = azL(azAlan(*akis_->veri(), "turler"));
    if (!turler.isEmpty()) {
        auto *cipler = new QWidget;
        auto *sira = dpxYatayDuzen(cipler, 6);
        QPointer<TeklifTanimlarEkrani> ben = this;
        for (const Json &t : turler) {
            const QString anahtar = m(t, "tur");
            // The key is copied because the record belongs to a list local to this builder, while
            // the click comes much later. The choice can rebuild the card, and this chip with it.
            const auto sec = [ben, anahtar] {
                if (ben)
                    ben->turSec(anahtar);
            };
            // Compared with the kind really shown, so the marked chip matches the rows below even
            // when tur_ names something else.
            sira->addWidget(sz::cip(m(t, "etiket"), anahtar == tur.anahtar, sec, QMargins(12, 5, 12, 5),
                                    QStringLiteral("tt-tur-") + anahtar));
        }
        sira->addStretch(1);
        dizi->addWidget(cipler);
    }

    const QList<Json> tanimlar = kayitlar();
    if (tanimlar.isEmpty()) {
        auto *bos = new DpxBos(Ikon{0xf0ae}, tanim::bosMetni(tur.etiket));
        bos->setObjectName(QStringLiteral("tt-bos"));
        dizi->addWidget(bos);
    } else {
        // Columns and cells are matched by position: a row must get as many cells as there are
        // columns, four without the default column and five with it. Where a row has nothing to
        // show, an empty cell is added below to keep the count.
        QList<DpxSutun> sutunlar{DpxSutun::sabit(QStringLiteral("Sıra"), 60),
                                 DpxSutun::esnek(QStringLiteral("Başlık"), 2),
                                 DpxSutun::esnek(QStringLiteral("Açıklama"), 4)};
        if (tur.seciliVar)
            sutunlar << DpxSutun::sabit(QStringLiteral("Varsayılan"), 150);
        sutunlar << DpxSutun::sabit(QString(), 170);
        // The order, the flag and the buttons as wide as the kind's widest (measured once the rows
        // are made), the title and the text sharing the rest: in a 1100 px window nothing then
        // lies under the buttons.
        tablo_ = new DpxTablo(sutunlar, kDpxDarPencereTabloGenisligi);
        tablo_->setObjectName(QStringLiteral("tt-tablo"));
        const bool yazar = yazabilir();
        const bool mesgul = akis_->mesgul();
        QPointer<TeklifTanimlarEkrani> ben = this;
        QList<DpxSatir> satirlar;
        for (const Json &k : tanimlar) {
            DpxSatir s;
            s << QString::number(azI(azAlan(k, "sira")));
            s << DpxHucre::metin(m(k, "baslik"), {.agirlik = QFont::Bold, .enFazlaSatir = 2});
            // One paragraph in the table: the lines of a text run on with a space.
            const QString aciklama = m(k, "aciklama");
            DpxParca ac =
                DpxParca::metin(tanim::kisa(aciklama).simplified(),
                                {.boyut = 11.5, .renk = QColor::fromRgba(gri500), .enFazlaSatir = 3});
            // The full text goes into the tooltip when it is longer than 140 characters, counted
            // on the raw text with its line breaks. A text of 150 gets one, a text of exactly 140
            // does not.
            if (aciklama.size() > 140)
                std::get<DpxParca::Metin>(ac.icerik).ipucu = aciklama;
            s << DpxHucre::parca(std::move(ac));
            if (tur.seciliVar)
                s << (tanim::bayrak(k, "secili") == 1 ? DpxHucre::pill(varsayilanPili()) : DpxHucre());
            // Tested before the right to write: a system record shows its pill in place of the
            // buttons for users who may write as well.
            if (tanim::bayrak(k, "sistem") == 1) {
                DpxParca p = DpxParca::pill({.metin = QStringLiteral("Sistem"),
                                             .arka = QColor::fromRgba(gri100),
                                             .yazi = QColor::fromRgba(gri600)});
                std::get<DpxParca::Pill>(p.icerik).ipucu =
                    QStringLiteral("Tüm firmalarda ortak tanım; değiştirilemez.");
                s << DpxHucre::parca(std::move(p));
            } else if (yazar) {
                // Makes the handler for one row: eylem(false) edits, eylem(true) deletes. The
                // record is captured by value, so the button acts on the record it was drawn with.
                const auto eylem = [ben, k](bool silme) {
                    return [ben, k, silme] {
                        if (!ben)
                            return;
                        QCoro::Task<> is = silme ? ben->sil(k) : ben->pencere(k);
                        Q_UNUSED(is);
                    };
                };
                // While a write is running the buttons get an empty function in place of a
                // handler, so a click starts nothing. The redraw for the busy flag brings the
                // handlers back.
                DpxHucreSatiri satir{
                    DpxParca::dugme({.etiket = QStringLiteral("Düzenle"),
                                     .eylem = mesgul ? std::function<void()>() : eylem(false),
                                     .ic = QMargins(10, 4, 10, 4)}),
                    DpxParca::dugme({.etiket = QStringLiteral("Sil"),
                                     .eylem = mesgul ? std::function<void()>() : eylem(true),
                                     .renk = QColor::fromRgba(kirmizi600),
                                     .ic = QMargins(10, 4, 10, 4)})};
                s << DpxHucre::satirlar({satir});
            } else {
                s << DpxHucre();
            }
            satirlar << s;
        }
        // The rows must be measured before the next line moves them into the table; afterwards
        // satirlar no longer holds them.
        tablo_->sutunlariAyarla(dpxOlculenSutunlar(sutunlar, dpxSutunIhtiyaclari(*tablo_, satirlar)));
        tablo_->satirlariAyarla(std::move(satirlar));
        dizi->addWidget(tablo_);
    }
    auto *k = new DpxKart(
        kartBasligi(tur.etiket, QStringLiteral("Yeni ") + tur.etiket, QStringLiteral("tt-yeni")), govde);
    k->setObjectName(QStringLiteral("tt-kart"));
    return k;
}

// Builds two grids that have to agree row by row: the table, which can scroll sideways, and the
// buttons beside it. Row 0 is the heading in both and the first bank is row 1. Margins, vertical
// spacing and row heights are set alike on the two sides; a change to one needs the same change in
// the other.
QWidget *TeklifTanimlarEkrani::bankaKarti() {
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, -1, {16, 4, 16, 16});
    const QList<Json> bankalar = kayitlar();
    if (bankalar.isEmpty()) {
        auto *bos =
            new DpxBos(Ikon{0xf19c}, QStringLiteral("Henüz banka tanımı yok. Teklif oluştururken IBAN "
                                                    "bloğu için buradan banka ekleyin."));
        bos->setObjectName(QStringLiteral("tb-bos"));
        dizi->addWidget(bos);
    } else {
        // The IBANs are labels the user can select and copy, so the table is made of widgets. A
        // bank's IBANs stand under each other, each after its currency: three whole IBANs side by
        // side are wider than a 1400 px window leaves the card. Still narrower, the part beside
        // the buttons scrolls sideways instead of squeezing them.
        auto *tablo = new QWidget;
        tablo->setObjectName(QStringLiteral("tb-tablo"));
        auto *izgara = new QGridLayout(tablo);
        // The bottom margin of 10 and the vertical spacing of 10 are repeated in the button grid
        // below.
        izgara->setContentsMargins(0, 0, 0, 10);
        izgara->setHorizontalSpacing(12);
        izgara->setVerticalSpacing(10);
        static const char *const kBasliklar[] = {"BAŞLIK", "IBAN", "VARSAYILAN"};
        for (int c = 0; c < 3; ++c)
            izgara->addWidget(etiket(QString::fromUtf8(kBasliklar[c]), 11, gri500, QFont::DemiBold), 0, c);
        izgara->setColumnStretch(0, 2);
        izgara->setColumnStretch(1, 3);
        izgara->setColumnMinimumWidth(0, 150);
        izgara->setColumnMinimumWidth(2, 100);
        const bool yazar = yazabilir();
        // The rows' buttons stand beside the part that scrolls, never behind its scroll: their own
        // column at the card's right edge, row for row with the table.
        QWidget *eylemSutunu = nullptr;
        // Stays null without the right to write, and so does the column around it; both are tested
        // before use further down.
        QGridLayout *eylemIzgarasi = nullptr;
        if (yazar) {
            eylemSutunu = new QWidget;
            eylemSutunu->setObjectName(QStringLiteral("tb-eylemler"));
            eylemIzgarasi = new QGridLayout(eylemSutunu);
            eylemIzgarasi->setContentsMargins(0, 0, 0, 10);
            eylemIzgarasi->setVerticalSpacing(10);
            // An empty label in the headings' font holds row 0, so the first buttons stand beside
            // the first bank and not beside the headings.
            eylemIzgarasi->addWidget(etiket(QString(), 11, gri500, QFont::DemiBold), 0, 0);
        }
        const bool mesgul = akis_->mesgul();
        QPointer<TeklifTanimlarEkrani> ben = this;
        // Row 0 belongs to the headings. After the loop r is the first row below the banks, which
        // takes the spare height.
        int r = 1;
        for (const Json &b : bankalar) {
            const QString id = QString::number(azI(azAlan(b, "id")));
            QLabel *ad = etiket(m(b, "baslik"), 13, gri900, QFont::Bold);
            // The name keeps its full width plus 6 px up to a limit of 320: a text of 200 px gets
            // 206, one of 400 px gets 320.
            ad->setMinimumWidth(std::min(QFontMetrics(ad->font()).horizontalAdvance(ad->text()) + 6, 320));
            izgara->addWidget(ad, r, 0, Qt::AlignTop);
            // The two arrays are read with the same index, so their order must match. The index
            // also ends the label's object name: the EUR IBAN of bank 7 is "tb-iban-7-1".
            static const char *const kIbanlar[] = {"tl_iban", "euro_iban", "dolar_iban"};
            static const char *const kParalar[] = {"TL", "EUR", "USD"};
            auto *ibanlar = new QWidget;
            auto *ig = new QGridLayout(ibanlar);
            ig->setContentsMargins(0, 0, 0, 0);
            ig->setHorizontalSpacing(8);
            ig->setVerticalSpacing(4);
            ig->setColumnStretch(1, 1);
            for (int c = 0; c < 3; ++c) {
                // A currency without an IBAN takes no row, so the others close up.
                if (m(b, kIbanlar[c]).isEmpty())
                    continue;
                QLabel *iban = dpxDuzEtiket(m(b, kIbanlar[c]));
                QFont f = dpxYazi(11.5);
                f.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
                f.setStyleHint(QFont::Monospace);
                iban->setFont(f);
                // A whole IBAN always shows: the table grows and scrolls rather than cutting it.
                iban->setMinimumWidth(QFontMetrics(f).horizontalAdvance(iban->text()) + 6);
                iban->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
                iban->setCursor(Qt::IBeamCursor);
                iban->setObjectName(QStringLiteral("tb-iban-%1-%2").arg(id).arg(c));
                // An empty QGridLayout already reports one row, hence the correction for the first
                // entry: 1 - 1 = 0. With TL in row 0 the count is still 1 and nothing is taken
                // off, so the next goes to row 1. A bank with TL and USD but no EUR thus uses rows
                // 0 and 1.
                const int satir = ig->rowCount() - (ig->count() ? 0 : 1);
                QLabel *para = etiket(QString::fromLatin1(kParalar[c]), 11, gri500, QFont::DemiBold);
                // Every bank's IBANs start at one edge, whichever currencies it has.
                const QFontMetrics pm(para->font());
                // Each bank has a grid of its own, so the currency column lines up between banks
                // only if all of them reserve the width of the widest code.
                para->setMinimumWidth(std::max({pm.horizontalAdvance(QStringLiteral("TL")),
                                                pm.horizontalAdvance(QStringLiteral("EUR")),
                                                pm.horizontalAdvance(QStringLiteral("USD"))}));
                ig->addWidget(para, satir, 0);
                ig->addWidget(iban, satir, 1);
            }
            // A bank with no IBAN at all shows a dash, so its cell does not look as if it were
            // still loading.
            if (!ig->count())
                ig->addWidget(etiket(QStringLiteral("—"), 11.5, gri500), 0, 0);
            izgara->addWidget(ibanlar, r, 1, Qt::AlignTop);
            // The cell stays empty for the other banks; the height pass below allows for a missing
            // item.
            if (tanim::bayrak(b, "secili") == 1)
                izgara->addWidget(new DpxPill(varsayilanPili()), r, 2, Qt::AlignLeft | Qt::AlignTop);
            if (yazar) {
                // The handlers copy the bank, as the list it comes from ends with this builder.
                // The grid for these buttons exists exactly when yazar is true.
                auto *eylemler = new QWidget;
                auto *ed = dpxYatayDuzen(eylemler, 6);
                auto *duzenle = new DpxDugme({.etiket = QStringLiteral("Düzenle"),
                                              .eylem =
                                                  [ben, b] {
                                                      if (!ben)
                                                          return;
                                                      QCoro::Task<> is = ben->pencere(b);
                                                      Q_UNUSED(is);
                                                  },
                                              .ic = QMargins(10, 4, 10, 4)});
                duzenle->setObjectName(QStringLiteral("tb-duzenle-") + id);
                duzenle->setEnabled(!mesgul);
                auto *sil = new DpxDugme({.etiket = QStringLiteral("Sil"),
                                          .eylem =
                                              [ben, b] {
                                                  if (!ben)
                                                      return;
                                                  QCoro::Task<> is = ben->sil(b);
                                                  Q_UNUSED(is);
                                              },
                                          .ic = QMargins(10, 4, 10, 4)});
                sil->setObjectName(QStringLiteral("tb-sil-") + id);
                sil->setEnabled(!mesgul);
                ed->addWidget(duzenle);
                ed->addWidget(sil);
                ed->addStretch(1);
                eylemIzgarasi->addWidget(eylemler, r, 0, Qt::AlignTop);
            }
            ++r;
        }
        // Room the scroll area gives beyond the rows stays under them, so both sides keep their rows
        // at the same heights.
        izgara->setRowStretch(r, 1);
        if (eylemIzgarasi) {
            // The same spare row as in the table. Without it the button grid would share extra
            // height among its banks and drift away from the rows beside it.
            eylemIzgarasi->setRowStretch(r, 1);
            // One height a row on both sides, the tallest of its cells.
            for (int satir = 0; satir < r; ++satir) {
                // Headings included, a row takes the tallest hint of both grids: with a name of 18
                // px, IBANs of 52 and buttons of 28, both sides get 52.
                int h = 0;
                for (QGridLayout *g : {izgara, eylemIzgarasi})
                    for (int c = 0; c < g->columnCount(); ++c)
                        if (QLayoutItem *oge = g->itemAtPosition(satir, c))
                            h = std::max(h, oge->sizeHint().height());
                izgara->setRowMinimumHeight(satir, h);
                eylemIzgarasi->setRowMinimumHeight(satir, h);
            }
        }
        auto *satirlar = new QWidget;
        auto *sd = dpxYatayDuzen(satirlar, 12);
        // The scrolling part takes the stretch and gives way when the window narrows; the buttons
        // keep their own width beside it.
        sd->addWidget(new YanKaydirma(tablo), 1);
        if (eylemSutunu)
            sd->addWidget(eylemSutunu, 0, Qt::AlignTop);
        dizi->addWidget(satirlar);
    }
    auto *k = new DpxKart(kartBasligi(QStringLiteral("Banka hesapları"), QStringLiteral("Yeni Banka"),
                                      QStringLiteral("tb-yeni")),
                          govde);
    k->setObjectName(QStringLiteral("tb-kart"));
    return k;
}

// A header template's card: name and default pill, the header preview with its logos, the band,
// the small texts and, with the right, its buttons.
QWidget *TeklifTanimlarEkrani::kart(const Json &sb, bool yazar, bool mesgul) {
    // The id ends the object names of the card and its parts, and the style sheets below select by
    // those names, so it has to be known first.
    const QString id = QString::number(azI(azAlan(sb, "id")));
    const bool varsayilan = tanim::bayrak(sb, "varsayilan") == 1;
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("ts-kart-") + id);
    // The same 340 that SarmaliKutu takes as its smallest width; the two must change together.
    k->setFixedWidth(340);
    // The rule names this one frame. A bare QFrame rule would reach the children too, as QLabel is
    // itself a QFrame, and put a border round each text. The arguments fill %1 to %4 in order: id,
    // border width, border colour, background.
    k->setStyleSheet(
        QStringLiteral("QFrame#ts-kart-%1 { background: %4; border: %2px solid %3; border-radius: 10px; }")
            .arg(id, varsayilan ? QStringLiteral("1.6") : QStringLiteral("1"),
                 Tema::stilRengi(varsayilan ? mavi600 : gri200), Tema::stilRengi(beyaz)));
    auto *d = dpxDikeyDuzen(k, 8, {14, 12, 14, 12});
    auto *ust = new QHBoxLayout;
    const QString ad = m(sb, "baslik").isEmpty() ? QStringLiteral("Şablon") : m(sb, "baslik");
    QLabel *adl = etiket(ad, 13.5, gri900, QFont::Bold);
    // The name is cut to 200 px on the default card, where the pill shares the row, and to 300 px
    // on the others.
    adl->setText(adl->fontMetrics().elidedText(ad, Qt::ElideRight, varsayilan ? 200 : 300));
    ust->addWidget(adl, 1);
    if (varsayilan) {
        const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("transfer"));
        ust->addWidget(new DpxPill(QStringLiteral("Varsayılan"), arka, yazi));
    }
    d->addLayout(ust);
    auto *onizleme = new QFrame;
    onizleme->setObjectName(QStringLiteral("ts-onizleme-") + id);
    onizleme->setMinimumHeight(44);
    // The style sheet receives the colour as QColor writes it, not the record's own text; white is
    // passed along as the second choice.
    onizleme->setStyleSheet(QStringLiteral("QFrame#ts-onizleme-%1 { background: %2; border: none; }")
                                .arg(id, tanim::renk(m(sb, "renk"), QColor::fromRgba(beyaz)).name()));
    auto *od = dpxYatayDuzen(onizleme, -1, {6, 5, 6, 5});
    if (!m(sb, "logo1_url").isEmpty())
        od->addWidget(new TklSablonLogo(oturum_, m(sb, "logo1_url"), 34));
    // The stretch is added whether or not there are logos, so the first keeps to the left edge and
    // the second to the right even when the other is missing.
    od->addStretch(1);
    if (!m(sb, "logo2_url").isEmpty())
        od->addWidget(new TklSablonLogo(oturum_, m(sb, "logo2_url"), 34));
    d->addWidget(onizleme);
    auto *bant = new QFrame;
    bant->setObjectName(QStringLiteral("ts-bant-") + id);
    bant->setFixedHeight(6);
    bant->setStyleSheet(
        QStringLiteral("QFrame#ts-bant-%1 { background: %2; border: none; }")
            .arg(id, tanim::renk(m(sb, "bant_rengi"), QColor(tanim::kBantVarsayilan)).name()));
    d->addWidget(bant);
    // Here the band colour is shown as the record has it, while the strip above is painted with
    // the colour worked out from it.
    QStringList kucuk{QStringLiteral("Bant: ") + m(sb, "bant_rengi")};
    if (!m(sb, "filigran").isEmpty())
        kucuk << QStringLiteral("Filigran ✓");
    // The order is top, bottom, left, right: margins of 10, 12, 8 and 8 read "Margin: 10/12/8/8".
    kucuk << QStringLiteral("Margin: %1/%2/%3/%4")
                 .arg(azI(azAlan(sb, "margin_top")))
                 .arg(azI(azAlan(sb, "margin_bottom")))
                 .arg(azI(azAlan(sb, "margin_left")))
                 .arg(azI(azAlan(sb, "margin_right")));
    QLabel *bilgi = etiket(kucuk.join(QStringLiteral("   ")), 11.2, gri500);
    bilgi->setObjectName(QStringLiteral("ts-bilgi-") + id);
    d->addWidget(bilgi);
    if (yazar) {
        auto *dugmeler = new QHBoxLayout;
        dugmeler->setSpacing(6);
        QPointer<TeklifTanimlarEkrani> ben = this;
        // This helper captures by reference and is used only inside this block. What a button
        // keeps is handed to szEylem(): the guarded page and the action, which receives the page
        // as its argument instead of capturing it.
        const auto dugme = [&](const char *onek, const QString &etiketi,
                               std::function<QCoro::Task<>(TeklifTanimlarEkrani *)> is) {
            auto *b =
                new DpxDugme({.etiket = etiketi, .eylem = szEylem(ben, is), .ic = QMargins(10, 4, 10, 4)});
            b->setObjectName(QLatin1String(onek) + id);
            b->setEnabled(!mesgul);
            dugmeler->addWidget(b);
        };
        dugme("ts-duzenle-", QStringLiteral("Düzenle"),
              [sb](TeklifTanimlarEkrani *e) { return e->pencere(sb); });
        // The default template has no such button, since it would change nothing.
        if (!varsayilan)
            dugme("ts-varsayilan-", QStringLiteral("Varsayılan yap"),
                  [sb](TeklifTanimlarEkrani *e) { return e->varsayilanYap(sb); });
        dugme("ts-sil-", QStringLiteral("Sil"), [sb](TeklifTanimlarEkrani *e) { return e->sil(sb); });
        dugmeler->addStretch(1);
        d->addLayout(dugmeler);
    }
    // Cards in one row can differ in height; the stretch keeps the contents of a taller one at its
    // top.
    d->addStretch(1);
    return k;
}

// Unlike the other two builders this one wraps whole cards, and SarmaliKutu answers for their
// height. The right to write and the busy flag are read once, so all cards of one drawing agree.
QWidget *TeklifTanimlarEkrani::sablonKarti() {
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, -1, {16, 4, 16, 16});
    const QList<Json> sablonlar = kayitlar();
    if (sablonlar.isEmpty()) {
        auto *bos =
            new DpxBos(Ikon{0xf03e}, QStringLiteral("Henüz başlık şablonu yok. Teklif PDF'lerinde logo ve "
                                                    "başlık göstermek için buradan bir şablon oluşturun."));
        bos->setObjectName(QStringLiteral("ts-bos"));
        dizi->addWidget(bos);
    } else {
        auto *kartlar = new SarmaliKutu;
        kartlar->setObjectName(QStringLiteral("ts-akis"));
        auto *sar = new SarmaliDuzen(12, 12, false, kartlar);
        sar->setContentsMargins(0, 0, 0, 0);
        const bool yazar = yazabilir();
        const bool mesgul = akis_->mesgul();
        for (const Json &sb : sablonlar)
            sar->addWidget(kart(sb, yazar, mesgul));
        dizi->addWidget(kartlar);
    }
    auto *k = new DpxKart(kartBasligi(QStringLiteral("Başlık şablonları"), QStringLiteral("Yeni Şablon"),
                                      QStringLiteral("ts-yeni")),
                          govde);
    k->setObjectName(QStringLiteral("ts-kartlar"));
    return k;
}

// Sends nothing but the id and asks no confirmation. The record is taken by value because the
// button that passed it may be gone before the request ends.
QCoro::Task<> TeklifTanimlarEkrani::varsayilanYap(Json kayit) {
    TeklifIstemci *istemci = &akis_->istemci();
    const Json g{{"id", azI(azAlan(kayit, "id"))}};
    // The write is handed over as a function, for the flow to start. It captures the client and
    // the body, not the page.
    SzAkis::Yazma yazma = [istemci, g]() {
        return SzAkis::postMesaji(istemci, QStringLiteral("/teklif-ek/tanimlar/baslik-sablon-varsayilan"), g);
    };
    co_await akis_->calistir(std::move(yazma));
}

// Opens the window of the section: an empty kayit means a new record, any other is edited. Nothing
// opens before the data is loaded or while a write is running.
QCoro::Task<> TeklifTanimlarEkrani::pencere(std::optional<Json> kayit) {
    if (!akis_->veri() || akis_->mesgul())
        co_return;
    if (bolum_ == TeklifTanimBolumu::baslik) {
        QPointer<TeklifTanimlarEkrani> ben = this;
        Kapsayici *oturum = &oturum_;
        // Shared between this coroutine and the window's code, so it can be read after the window
        // is closed, whichever of the two ends first.
        auto belirsiz = std::make_shared<bool>(false);
        // The window saves its multipart form itself; the opener's save is not used.
        SzAkis::Pencere p = [ben, oturum, kayit, belirsiz](SzAkis::Kayit) {
            return tklBaslikSablonPenceresiAc(ben.data(), oturum, kayit, belirsiz);
        };
        const QString niyetsiz;
        // The page can go away during this wait. The locals live in the coroutine's frame and stay
        // valid, but akis_ may be touched only after ben has been tested.
        co_await akis_->pencereAc(std::move(p), niyetsiz);
        // Closed after an open outcome: the list shows whether it was saved.
        if (ben && *belirsiz)
            co_await ben->akis_->tazeOku();
        co_return;
    }
    SzSorular *s = &akis_->sorular();
    QPointer<QWidget> ben = this;
    SzAkis::Pencere p;
    // A new definition writes on its creating flow itself: read back before a second send, the
    // window held under the band while its outcome is open. An edit goes through the opener's
    // save.
    TanimOlusturma olusturma;
    if (bolum_ == TeklifTanimBolumu::banka) {
        const QString yol = QStringLiteral("/teklif-ek/tanimlar/banka-kaydet");
        // For an edit olusturma stays empty, so its akis is unset and the check at the end of this
        // method does no extra reading.
        if (!kayit)
            olusturma = tanimBankaOlusturmasi(oturum_);
        // The lambda holds copies of all it needs, since the flow decides when to call it. The
        // save it passes on binds the path, so the window supplies only the body.
        p = [ben, s, kayit, yol, olusturma](SzAkis::Kayit kaydet) {
            return tklBankaPenceresiAc(
                ben, s, kayit,
                [kaydet, yol](Json govde) { return kaydiGonder(kaydet, yol, std::move(govde)); }, olusturma);
        };
    } else {
        // The kind is taken once, at opening. The window and its save keep this copy, whatever
        // chip is chosen later.
        const tanim::Tur tur = gosterilenTur();
        const QString yol = QStringLiteral("/teklif-ek/tanimlar/kaydet");
        if (!kayit)
            olusturma = tanimMetinOlusturmasi(oturum_, tur.anahtar);
        p = [ben, s, kayit, yol, tur, olusturma](SzAkis::Kayit kaydet) {
            return tklTanimPenceresiAc(
                ben, s, tur.anahtar, tur.etiket, tur.seciliVar, kayit,
                [kaydet, yol](Json govde) { return kaydiGonder(kaydet, yol, std::move(govde)); }, olusturma);
        };
    }
    // A second guard on the same object, this time with the page's own type: ben is only a QWidget
    // here and cannot reach akis_.
    QPointer<TeklifTanimlarEkrani> ekran = this;
    const QString niyetsiz;
    co_await akis_->pencereAc(std::move(p), niyetsiz);
    // Closed while its outcome is open: the list shows whether it was saved.
    if (ekran && olusturma.akis && olusturma.akis->asama() == YazmaAsamasi::belirsiz)
        co_await ekran->akis_->tazeOku();
}

// Asks first and deletes only on a yes. Does nothing while another write is running.
QCoro::Task<> TeklifTanimlarEkrani::sil(Json kayit) {
    if (akis_->mesgul())
        co_return;
    QPointer<TeklifTanimlarEkrani> ben = this;
    const Bolum b = bolumBilgisi(bolum_);
    // Copied out, so the function object being awaited belongs to this coroutine and not to the
    // page.
    auto onay = akis_->sorular().onay;
    const QStringList bos;
    const QString baslik = QString::fromUtf8(b.silBasligi);
    const QString sil = QStringLiteral("Sil");
    const QString metin;
    // The page may close while the question is open, so ben is tested before anything else is
    // read.
    const bool tamam = co_await onay(this, baslik, sil, metin, bos, true);
    if (!ben || !tamam)
        co_return;
    // A text template with the id 7 under "odeme_plani" is sent as that kind and the id; a bank or
    // header template sends the id alone, as its path already names the section.
    Json govde = Json::object();
    // The text templates are deleted under the kind shown.
    if (bolum_ == TeklifTanimBolumu::tanimlar)
        govde["tur"] = gosterilenTur().anahtar.toStdString();
    govde["id"] = azI(azAlan(kayit, "id"));
    const QString yol = QString::fromUtf8(b.silYolu);
    co_await akis_->sil(yol, std::move(govde), QString::number(azI(azAlan(kayit, "id"))));
}

} // namespace tarvix
