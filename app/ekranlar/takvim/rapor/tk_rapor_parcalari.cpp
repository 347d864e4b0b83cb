/*
 * Builds the filter fields, card header and tile grid of the calendar's reports. The fields keep
 * no query: a user's change leaves through the callback given at construction, and the owner puts
 * the resulting state back through setters such as ayarla and degerAyarla. The choice, date and
 * search fields hand their shared base no box and append their own to its layout. The date field
 * asks through one replaceable function shared by all date fields, in a coroutine that can outlive
 * the widget. The search field holds its callback back with a timer.
 */
#include "app/ekranlar/takvim/rapor/tk_rapor_parcalari.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/rapor/tk_rapor.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Gap between tiles in px, across and down. Column count, height and placement all use it and must
// agree on it.
constexpr int kAra = 12;

// Created on first use and returned by reference, so that soruAyarla can replace it for every date
// field at once.
TkTarihSecici::Soru &tarihSorusu() {
    static TkTarihSecici::Soru soru = [](QWidget *baglam, DpxTarihSorusu s) {
        return dpxTarihSor(baglam, std::move(s));
    };
    return soru;
}

// Takes any colour. The result has no selector, so it styles the widget it is set on and that
// widget's children.
QString gri(QRgb renk) {
    return QStringLiteral("color: %1;").arg(Tema::stilRengi(renk));
}

// The box a click on which opens the picker.
class TiklananKutu : public QWidget {
public:
    explicit TiklananKutu(std::function<void()> tik, QWidget *ust = nullptr)
        : QWidget(ust), tik_(std::move(tik)) {
        setCursor(Qt::PointingHandCursor);
        // A QWidget subclass paints a style sheet's background and border only with this
        // attribute.
        setAttribute(Qt::WA_StyledBackground);
    }

protected:
    // Acts on release inside the box, so dragging out before letting go cancels the click.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
            tik_();
    }

private:
    std::function<void()> tik_;
};

} // namespace

TkSuzgecAlani::TkSuzgecAlani(const QString &etiket, int genislik, QWidget *alan, QWidget *ust)
    : QWidget(ust) {
    auto *d = dpxDikeyDuzen(this, 4);
    auto *e = dpxDuzEtiket(etiket, this);
    e->setFont(dpxYazi(11.5, QFont::DemiBold));
    e->setStyleSheet(gri(gri500));
    d->addWidget(e);
    // Null from the fields that create their box later, since it needs the finished base as its
    // parent.
    if (alan)
        d->addWidget(alan);
    setFixedWidth(genislik);
}

TkSuzgecCubugu::TkSuzgecCubugu(QList<QWidget *> alanlar, std::function<void()> temizle, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("tk-suzgec-cubugu"));
    auto *d = new SarmaliDuzen(10, 10, false, this);
    d->setContentsMargins(16, 12, 16, 12);
    for (QWidget *a : alanlar)
        d->addWidget(a);
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle"),
                             .simge = Ikon{0xf00d},
                             .eylem = std::move(temizle),
                             .ipucu = QStringLiteral("Süzgeçleri varsayılana döndür")},
                            this);
    temizle_->setObjectName(QStringLiteral("tk-temizle"));
    // Under the captions, level with the boxes.
    auto *yer = new QWidget(this);
    auto *yd = dpxDikeyDuzen(yer, -1, {0, 19, 0, 0});
    yd->addWidget(temizle_);
    d->addWidget(yer);
    // Starts hidden; varsayilanDisiAyarla decides from then on. The wrapper around the button
    // stays in the row.
    temizle_->hide();
}

void TkSuzgecCubugu::varsayilanDisiAyarla(bool farkli) {
    temizle_->setVisible(farkli);
}

// A named class can be forward declared in the header, which keeps the picker's template out of
// it.
class TkSecimSuzgeci::Secici : public DpxSecici<QString> {
public:
    using DpxSecici<QString>::DpxSecici;
};

TkSecimSuzgeci::TkSecimSuzgeci(const QString &etiket, const QString &deger, const Secenekler &secenekler,
                               std::function<void(const QString &)> degisti, int genislik, QWidget *ust)
    : TkSuzgecAlani(etiket, genislik, nullptr, ust) {
    QList<DpxSecenek<QString>> ogeler{{QString(), QStringLiteral("Tümü")}};
    for (const auto &[d, e] : secenekler)
        ogeler.append({d, e});
    secici_ = new Secici(deger, std::move(ogeler), std::move(degisti), this);
    layout()->addWidget(secici_);
}

void TkSecimSuzgeci::degerAyarla(const QString &deger) {
    secici_->setDeger(deger);
}

// Replaces the options only if they differ, comparing values and labels in order with "Tümü"
// counted in. Two options passed in make three entries; if the picker already holds the same
// three, only the value is set.
void TkSecimSuzgeci::seceneklerAyarla(const Secenekler &secenekler, const QString &deger) {
    QList<DpxSecenek<QString>> ogeler{{QString(), QStringLiteral("Tümü")}};
    for (const auto &[d, e] : secenekler)
        ogeler.append({d, e});
    // The sizes are compared first because std::equal reads as many entries from the second list
    // as the first one has.
    if (ogeler.size() == secici_->ogeler().size() &&
        std::equal(ogeler.cbegin(), ogeler.cend(), secici_->ogeler().cbegin(),
                   [](const auto &a, const auto &b) { return a.deger == b.deger && a.etiket == b.etiket; })) {
        secici_->setDeger(deger);
        return;
    }
    // The value goes in before the options, so the new list arrives with its own value already in
    // place.
    secici_->setDeger(deger);
    secici_->setOgeler(std::move(ogeler));
}

DpxSeciciTaban *TkSecimSuzgeci::secici() const {
    return secici_;
}

TkTarihSecici::TkTarihSecici(const QString &etiket, int genislik,
                             std::function<void(std::optional<QDate>)> degisti, QWidget *ust)
    : TkSuzgecAlani(etiket, genislik, nullptr, ust), etiket_(etiket), degisti_(std::move(degisti)) {
    kutu_ = new TiklananKutu([this] { sec(); }, this);
    kutu_->setObjectName(QStringLiteral("tk-tarih-kutusu"));
    kutu_->setFixedHeight(38);
    // The id selector keeps the border and background off the icon, label and button inside the
    // box.
    kutu_->setStyleSheet(
        QStringLiteral("#tk-tarih-kutusu { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200)));
    auto *d = dpxYatayDuzen(kutu_, 6, {10, 0, 6, 0});
    d->addWidget(new IkonEtiketi(Ikon{0xf073}, 12, QColor::fromRgba(gri400), kutu_));
    metin_ = dpxDuzEtiket(QString(), kutu_);
    metin_->setFont(dpxYazi(12.5));
    d->addWidget(metin_, 1);
    temizle_ = new DpxDugme({.simge = Ikon{0xf00d},
                             .eylem =
                                 [this] {
                                     // Only reports the wish to clear. The shown day stays until
                                     // the owner answers with ayarla.
                                     if (degisti_)
                                         degisti_(std::nullopt);
                                 },
                             .ipucu = QStringLiteral("Temizle"),
                             .ic = QMargins(5, 3, 5, 3)},
                            kutu_);
    d->addWidget(temizle_);
    layout()->addWidget(kutu_);
    // Gives the text, its colour and the clear button their empty state before the first real
    // value arrives.
    ayarla(std::nullopt, std::nullopt, std::nullopt);
}

// The one place where the day and its limits change. It calls no callback, so an owner may call it
// while handling one. The value is not checked against the limits here; soru moves it inside them
// when the picker opens.
void TkTarihSecici::ayarla(std::optional<QDate> deger, std::optional<QDate> enAz,
                           std::optional<QDate> enFazla) {
    deger_ = deger;
    enAz_ = enAz;
    enFazla_ = enFazla;
    metin_->setText(deger ? deger->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("gg.aa.yyyy"));
    metin_->setStyleSheet(gri(deger ? gri900 : gri400));
    temizle_->setVisible(deger.has_value());
}

DpxTarihSorusu TkTarihSecici::soru(const QString &etiket, std::optional<QDate> deger,
                                   std::optional<QDate> enAz, std::optional<QDate> enFazla,
                                   const QDate &bugun) {
    const QDate ilk = enAz.value_or(QDate(2000, 1, 1));
    QDate son = enFazla.value_or(QDate(bugun.year() + 5, 12, 31));
    // With no latest day and an earliest one ten years ahead, son would lie about five years
    // before ilk. std::clamp below is undefined for a lower bound above the upper one, so the
    // range shrinks to the single day ilk.
    if (son < ilk)
        son = ilk;
    const QDate acilis = std::clamp(deger.value_or(bugun), ilk, son);
    return DpxTarihSorusu{.baslangic = acilis, .enAz = ilk, .enFazla = son, .yardim = etiket};
}

// An empty function brings the program's own picker back. The change reaches every date field from
// its next opening on.
void TkTarihSecici::soruAyarla(Soru soru) {
    tarihSorusu() = soru ? std::move(soru) : [](QWidget *baglam, DpxTarihSorusu s) {
        return dpxTarihSor(baglam, std::move(s));
    };
}

void TkTarihSecici::sec() {
    // A second click while the question is still open is ignored.
    if (aciyor_)
        return;
    // The task is not kept: a QCoro task starts at once and runs on without its handle.
    secIc(this);
}

// Static with a guarded pointer, because the widget may be deleted while the picker is open and
// `this` would then dangle.
QCoro::Task<> TkTarihSecici::secIc(QPointer<TkTarihSecici> ben) {
    // Raised before the first suspension, so that sec already sees it on the next click.
    ben->aciyor_ = true;
    DpxTarihSorusu s = soru(ben->etiket_, ben->deger_, ben->enAz_, ben->enFazla_, QDate::currentDate());
    // A copy, so that soruAyarla can replace the shared function during the wait without
    // destroying the one in use.
    const TkTarihSecici::Soru sor = tarihSorusu();
    QWidget *baglam = ben;
    const std::optional<QDate> secilen = co_await sor(baglam, std::move(s));
    // The field is gone, so neither its flag nor its callback may be touched.
    if (!ben)
        co_return;
    ben->aciyor_ = false;
    // No day from the picker means it was left without a choice, and nothing is reported. Clearing
    // goes through the clear button alone.
    if (secilen && ben->degisti_) {
        // Called through a copy, since the callback may delete this field and its degisti_ with
        // it. Nothing touches the field afterwards.
        const auto degisti = ben->degisti_;
        degisti(QDate(secilen->year(), secilen->month(), secilen->day()));
    }
}

class TkRaporBasligi::Boyu : public DpxMiniSecim<int> {
public:
    using DpxMiniSecim<int>::DpxMiniSecim;
};

TkRaporBasligi::TkRaporBasligi(Ikon simge, quint32 renk, const QString &baslik, const QString &altBaslik,
                               std::function<void(int)> boyutDegisti, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("tk-rapor-basligi"));
    auto *d = new QHBoxLayout(this);
    duzen_ = d;
    d->setContentsMargins(16, 14, 16, 4);
    d->setSpacing(7);
    d->addWidget(new IkonEtiketi(simge, 13, QColor::fromRgba(renk), this));
    auto *b = dpxDuzEtiket(baslik, this);
    b->setFont(dpxYazi(14.5, QFont::Bold));
    d->addWidget(b);
    // Either the subtitle or an empty stretch takes the spare width, which pushes the count and
    // page size to the right edge.
    if (!altBaslik.isEmpty()) {
        auto *a = dpxDuzEtiket(altBaslik, this);
        a->setFont(dpxYazi(12));
        a->setStyleSheet(gri(gri500));
        // Lets the layout squeeze a long subtitle down to 40 px.
        a->setMinimumWidth(40);
        d->addWidget(a, 1);
    } else {
        d->addStretch(1);
    }
    sayim_ = dpxDuzEtiket(QString(), this);
    sayim_->setObjectName(QStringLiteral("tk-rapor-sayim"));
    sayim_->setFont(dpxYazi(12, QFont::DemiBold));
    sayim_->setStyleSheet(gri(gri500));
    d->addWidget(sayim_);
    d->addSpacing(12);
    boyu_ =
        new Boyu(25, {{25, QStringLiteral("25")}, {50, QStringLiteral("50")}, {100, QStringLiteral("100")}},
                 std::move(boyutDegisti), this);
    boyu_->setObjectName(QStringLiteral("tk-sayfa-boyu"));
    boyu_->setToolTip(QStringLiteral("Sayfa başına kayıt"));
    d->addWidget(boyu_);
}

// No total means the page is still loading, while a total of zero reads "0 kayıt".
void TkRaporBasligi::ayarla(std::optional<qint64> toplam, int boyut) {
    sayim_->setText(toplam ? QString::number(*toplam) + QStringLiteral(" kayıt")
                           : QStringLiteral("yükleniyor…"));
    boyu_->setDeger(boyut);
}

// Each item takes two places in the layout, itself and its spacing. With the count at index 3, two
// items land at 3 and 5 and the count moves to 7. A further call adds to the earlier items and
// removes none.
void TkRaporBasligi::ekleriKoy(const QList<QWidget *> &ekler) {
    int yer = duzen_->indexOf(sayim_);
    for (QWidget *e : ekler) {
        e->setParent(this);
        duzen_->insertWidget(yer++, e);
        duzen_->insertSpacing(yer++, 12);
    }
}

DpxMiniSecimTaban *TkRaporBasligi::sayfaBoyu() const {
    return boyu_;
}

QString tkYenilemeHatasi(std::exception_ptr hata) {
    return QStringLiteral("Liste yenilenemedi: ") + tkHataMetni(hata);
}

// ayar.sayfaSayisi must be set beforehand, as the window of page numbers is computed from it.
void tkSayfalamaUygula(DpxSayfalama::Ayar &ayar, qint64 sayfa, qint64 sayfaBasina, qint64 toplam) {
    ayar.etiketli = false;
    ayar.sayfalar = tkSayfaPenceresi(int(sayfa), ayar.sayfaSayisi);
    ayar.sayim = tkSayfaAraligi(sayfa, sayfaBasina, toplam);
}

// The tiles become children of the grid and are deleted with it; none may be null.
TkIzgara::TkIzgara(int enAz, QList<QWidget *> karolar, QWidget *ust)
    : QWidget(ust), enAz_(enAz), karolar_(karolar) {
    for (QWidget *k : karolar_)
        k->setParent(this);
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A narrower grid has fewer columns and so more rows, which makes the height depend on the
    // width.
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

// k columns need k * enAz + (k - 1) * kAra px; adding one gap to both sides turns this into a
// plain division. At 700 px with enAz 220, 712 / 232 gives 3.
int TkIzgara::sutunSayisi(int genislik, int enAz, int karoSayisi) {
    const int k = (genislik + kAra) / (enAz + kAra);
    // At least one column even when the width is below enAz or there are no tiles, so callers can
    // divide by the result.
    return std::clamp(k, 1, std::max(1, karoSayisi));
}

int TkIzgara::heightForWidth(int genislik) const {
    if (karolar_.isEmpty())
        return 0;
    const int k = sutunSayisi(genislik, enAz_, int(karolar_.size()));
    // Rounds up: 7 tiles in 3 columns make 3 rows. At a tile height of 80 the grid is 3 * 80 + 2 *
    // 12 = 264 px high.
    const int satir = int((karolar_.size() + k - 1) / k);
    int yukseklik = 0;
    for (QWidget *w : karolar_)
        yukseklik = std::max(yukseklik, w->sizeHint().height());
    return satir * yukseklik + (satir - 1) * kAra;
}

QSize TkIzgara::sizeHint() const {
    // The height is the one for six minimum widths, not for the two hinted; heightForWidth answers
    // for the real width.
    return {enAz_ * 2, heightForWidth(enAz_ * 6)};
}

void TkIzgara::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The tiles are in no layout, so their places are set here on each resize.
    yerlestir(olay->size().width());
}

void TkIzgara::yerlestir(int genislik) {
    if (karolar_.isEmpty())
        return;
    const int k = sutunSayisi(genislik, enAz_, int(karolar_.size()));
    // The division drops the remainder: 700 px in 3 columns gives 225 px tiles at x 0, 237 and
    // 474, with 1 px left at the right.
    const int w = (genislik - (k - 1) * kAra) / k;
    int h = 0;
    // The tallest tile sets the height of every row, as in heightForWidth; the two must stay in
    // step.
    for (QWidget *karo : karolar_)
        h = std::max(h, karo->sizeHint().height());
    for (int i = 0; i < karolar_.size(); ++i)
        karolar_[i]->setGeometry((i % k) * (w + kAra), (i / k) * (h + kAra), w, h);
}

} // namespace tarvix

namespace tarvix {

TkAramaKutusu::TkAramaKutusu(const QString &ipucu, std::function<void(const QString &)> ara,
                             const QString &aciklama, QWidget *ust)
    : TkSuzgecAlani(QStringLiteral("Ara"), 220, nullptr, ust), ara_(std::move(ara)) {
    girdi_ = new DpxGirdi({.ipucu = ipucu,
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 11, QColor::fromRgba(Tema::Palet::gri400)),
                           .degisti =
                               [this](const QString &m) {
                                   degisti(m);
                               }},
                          this);
    girdi_->setObjectName(QStringLiteral("tk-arama"));
    if (!aciklama.isEmpty())
        setToolTip(aciklama);
    layout()->addWidget(girdi_);
    bekleme_ = new QTimer(this);
    bekleme_->setSingleShot(true);
    bekleme_->setInterval(SayfaliListeTemeli::kAramaBeklemesi);
    // Reads the field when the pause ends, not when the key was pressed. The timer is a child of
    // the field, so a waiting report dies with it.
    connect(bekleme_, &QTimer::timeout, this, [this] {
        sonAranan_ = girdi_->metin().trimmed();
        if (ara_) {
            // A copy, because the callback may delete this field while it runs.
            const auto ara = ara_;
            ara(sonAranan_);
        }
    });
}

// Compares with the last reported text, empty at first. After "ali" was reported, typing "alim"
// starts the pause and going back to "ali " stops it, as both trim to the same text. Any other
// text restarts the pause.
void TkAramaKutusu::degisti(const QString &metin) {
    const QString m = metin.trimmed();
    if (m == sonAranan_) {
        bekleme_->stop();
        return;
    }
    bekleme_->start();
}

void TkAramaKutusu::temizle() {
    girdi_->setMetin(QString());
    // Called directly, so the pause is handled whether or not setMetin reports the change; a
    // second call would only restart it.
    degisti(QString());
}

} // namespace tarvix
