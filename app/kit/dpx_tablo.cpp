#include "dpx_tablo.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/dpx_metin_onbellegi.h"
#include "app/kit/dpx_tablo_olcusu.h"
#include "app/kit/dpx_yazi.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPalette>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvix {

namespace {

constexpr QRgb kSatirZemini = Tema::tabloSatirZemini;
constexpr QRgb kBaslikCizgisi = Tema::kartBaslikCizgisi;
constexpr QRgb kSatirCizgisi = Tema::tabloSatirCizgisi;
constexpr QRgb kBaslikYazisi = Tema::Palet::gri400;

const QFont &baslikYazisi() {
    static const QFont yazi = [] {
        QFont f = dpxYazi(10.88, QFont::Bold);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.44);
        return f;
    }();
    return yazi;
}

// A caption in its column: on one line where it fits; else broken at the last space that lets
// its first part fit, on two lines, the second cut only if it is still too long. A caption is
// never cut to its first letters while its words would fit on two lines ("ÜRÜN ÇEŞ…").
// Olcu measures and shortens as QFontMetricsF does (the metrics, or a cache of texts).
template <class Olcu> QStringList baslikSatirlari(const Olcu &olcu, const QString &baslik, qreal genislik) {
    if (olcu.horizontalAdvance(baslik) <= genislik)
        return {baslik};
    for (qsizetype bosluk = baslik.lastIndexOf(u' '); bosluk > 0;
         bosluk = baslik.lastIndexOf(u' ', bosluk - 1)) {
        const QString ilk = baslik.left(bosluk).trimmed();
        if (!ilk.isEmpty() && olcu.horizontalAdvance(ilk) <= genislik)
            return {ilk, olcu.elidedText(baslik.mid(bosluk + 1).trimmed(), Qt::ElideRight, genislik)};
    }
    return {olcu.elidedText(baslik, Qt::ElideRight, genislik)};
}

// The header's captions measured from the table's cache of them.
struct DtbOnbellekliOlcu {
    DpxMetinOnbellegi &metinler;
    qreal horizontalAdvance(const QString &metin) const { return metinler.genislik(metin); }
    QString elidedText(const QString &metin, Qt::TextElideMode, qreal genislik) const {
        return metinler.kisalt(metin, genislik);
    }
};

// The room a fixed column needs for its caption: its longest word and the cell's inner space,
// since a caption breaks at its spaces but never inside a word.
qreal baslikEnAzi(const QString &baslik) {
    const QFontMetricsF olcu(baslikYazisi());
    qreal en = 0;
    for (const QString &kelime : baslik.split(u' ', Qt::SkipEmptyParts))
        en = std::max(en, olcu.horizontalAdvance(kelime));
    return en > 0 ? std::ceil(en + 2 * DpxHucreCizici::kYatayDolgu) + 1 : 0;
}

// The soft shadow the row actions' column casts on the rows scrolled under it.
void golgeCiz(QPainter &ressam, int x, int ust, int yukseklik) {
    constexpr int kGolge = 6;
    QLinearGradient gecis(x - kGolge, 0, x, 0);
    gecis.setColorAt(0, QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, 0)));
    gecis.setColorAt(1, QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, 16)));
    ressam.fillRect(QRect(x - kGolge, ust, kGolge, yukseklik), gecis);
}

} // namespace

DpxTablo::DpxTablo(QList<DpxSutun> sutunlar, qreal enAzGenislik, QWidget *ust)
    : QAbstractItemView(ust), model_(new DpxTabloModeli(this)), cizici_(new DpxHucreCizici(this)),
      enAzGenislik_(std::max<qreal>(0, enAzGenislik)), olcumZamanlayici_(new QTimer(this)),
      imlecZamanlayici_(new QTimer(this)) {
    model_->sutunlariAyarla(std::move(sutunlar));
    setModel(model_);
    setItemDelegate(cizici_);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The table has no background of its own: it shows the card or page it sits on.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    olcumZamanlayici_->setSingleShot(true);
    olcumZamanlayici_->setInterval(0);
    connect(olcumZamanlayici_, &QTimer::timeout, this, &DpxTablo::olcumDilimi);
    // As the toasts do: a few looks a second, and only while a height waits.
    imlecZamanlayici_->setSingleShot(true);
    imlecZamanlayici_->setInterval(250);
    connect(imlecZamanlayici_, &QTimer::timeout, this, &DpxTablo::yuksekligiUygula);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // New rows: the texts of the rows three hand-overs ago go, however many pages were shown.
        cizici_->metinKusaginiBitir();
        imleciYokla_ = false;
        uzerindeki_ = {};
        uzerindekiSatir_ = -1;
        basilan_ = {};
        yukseklikGecersiz_ = true;
        // The item view's own layout after a reset, done now rather than at its timer: new rows
        // are laid out and painted in one frame, not painted again a pass later.
        scheduleDelayedItemsLayout();
        executeDelayedItemsLayout();
    });
    yerlesimiHesapla();
}

DpxTablo::~DpxTablo() {
    // The widgets around outlive the table: they stop reporting to it before it goes.
    for (const QPointer<QWidget> &w : izlenen_)
        if (w)
            w->removeEventFilter(this);
}

void DpxTablo::sutunlariAyarla(QList<DpxSutun> sutunlar) {
    model_->sutunlariAyarla(std::move(sutunlar));
}

void DpxTablo::sutunEnAziAyarla(int sutun, qreal enAz) {
    const QList<DpxSutun> &sutunlar = model_->sutunlar();
    if (sutun < 0 || sutun >= sutunlar.size() || sutunlar[sutun].enAz == enAz)
        return;
    model_->sutunEnAziAyarla(sutun, enAz);
    yerlesimiHesapla();
    update();
    viewport()->update();
}

const QList<DpxSutun> &DpxTablo::sutunlar() const {
    return model_->sutunlar();
}

void DpxTablo::satirlariAyarla(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt,
                               QList<double> opakliklar) {
    model_->satirlariAyarla(std::move(satirlar), std::move(alt), std::move(opakliklar));
}

void DpxTablo::satirlariYenile(QList<DpxSatir> satirlar, std::optional<DpxSatir> alt,
                               QList<double> opakliklar) {
    if (!model_->satirlariYerindeDegistir(satirlar, alt, opakliklar)) {
        satirlariAyarla(std::move(satirlar), std::move(alt), std::move(opakliklar));
        return;
    }
    yerindeYenilendi();
}

void DpxTablo::satirKurucuYenile(int adet, DpxSatirKurucu kurucu, std::optional<DpxSatir> alt,
                                 QList<double> opakliklar) {
    if (!model_->kurucuyuYerindeDegistir(adet, kurucu, alt, opakliklar)) {
        satirKurucuAyarla(adet, std::move(kurucu), std::move(alt), std::move(opakliklar));
        return;
    }
    yerindeYenilendi();
}

void DpxTablo::yerindeYenilendi() {
    cizici_->metinKusaginiBitir();
    // A changed text may wrap otherwise, and a part under the pointer may have moved within its
    // cell: the heights are measured again and the pointed part found again.
    yukseklikGecersiz_ = true;
    yerlesimiHesapla();
    imleciYokla_ = true;
    imleciYokla();
}

void DpxTablo::imleciYokla() {
    if (!viewport()->underMouse()) {
        uzerindekiniAyarla({});
        return;
    }
    uzerindekiniAyarla(konumBul(viewport()->mapFromGlobal(QCursor::pos())));
}

void DpxTablo::satirZeminleriAyarla(QList<QColor> zeminler) {
    model_->zeminleriAyarla(std::move(zeminler));
    viewport()->update();
}

void DpxTablo::satirKurucuAyarla(int adet, DpxSatirKurucu kurucu, std::optional<DpxSatir> alt,
                                 QList<double> opakliklar) {
    model_->satirKurucuAyarla(adet, std::move(kurucu), std::move(alt), std::move(opakliklar));
}

void DpxTablo::zeminAyarla(const QColor &zemin) {
    QWidget *v = viewport();
    if (v->autoFillBackground() == zemin.isValid() &&
        (!zemin.isValid() || v->palette().color(v->backgroundRole()) == zemin))
        return;
    if (zemin.isValid()) {
        QPalette renkler = v->palette();
        renkler.setColor(v->backgroundRole(), zemin);
        v->setPalette(renkler);
    }
    v->setAutoFillBackground(zemin.isValid());
}

void DpxTablo::enAzGenislikAyarla(qreal enAzGenislik) {
    enAzGenislik_ = std::max<qreal>(0, enAzGenislik);
    yerlesimiHesapla();
}

void DpxTablo::kendiKaydirirAyarla(bool kaydirir) {
    if (kendiKaydirir_ == kaydirir)
        return;
    kendiKaydirir_ = kaydirir;
    setVerticalScrollBarPolicy(kaydirir ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, kaydirir ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    if (kaydirir) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    yerlesimiHesapla();
    gorunenleriOlc();
    atalariIzle();
}

void DpxTablo::tekBoyAyarla(bool tekBoy) {
    if (tekBoy_ == tekBoy)
        return;
    tekBoy_ = tekBoy;
    yukseklikGecersiz_ = true;
    yerlesimiHesapla();
}

void DpxTablo::yukseklikKorumasiAyarla(const QString &anahtar) {
    if (anahtar == korumaAnahtari_)
        return;
    korumaAnahtari_ = anahtar;
    korunanYukseklik_ = 0;
    korunanGenislik_ = -1;
}

bool DpxTablo::yanaKayar() const {
    return icerikGenisligi_ > viewport()->width();
}

int DpxTablo::satirYuksekligi(int satir) const {
    if (satir < 0 || satir >= static_cast<int>(satirSonu_.size()))
        return 0;
    return satirSonu_[satir] - (satir > 0 ? satirSonu_[satir - 1] : 0);
}

int DpxTablo::toplamYukseklik() const {
    return baslikYuksekligi_ + (satirSonu_.empty() ? 0 : satirSonu_.back());
}

QList<QRectF> DpxTablo::sutunAlanlari() const {
    QList<QRectF> alanlar;
    for (size_t i = 0; i + 1 < sutunX_.size(); ++i)
        alanlar << QRectF(kSatirUcu + sutunX_[i], 0, sutunX_[i + 1] - sutunX_[i], 0);
    return alanlar;
}

int DpxTablo::sagdaKalanSutun() const {
    const QList<DpxSutun> &sutunlar = model_->sutunlar();
    if (sutunlar.size() < 2 || !sutunlar.last().genislik || !sutunlar.last().baslik.trimmed().isEmpty() ||
        int(sutunX_.size()) != sutunlar.size() + 1)
        return -1;
    return int(sutunlar.size()) - 1;
}

QRectF DpxTablo::sagdaKalanAlan() const {
    const int sag = sagdaKalanSutun();
    if (sag < 0)
        return {};
    return QRectF(sutunSolu(sag), 0, sutunX_[sag + 1] - sutunX_[sag], 0);
}

int DpxTablo::sutunSolu(int sutun) const {
    const int dogal = kSatirUcu + sutunX_[sutun] - horizontalOffset();
    if (sutun != sagdaKalanSutun() || !yanaKayar())
        return dogal;
    // Never further right than where it ends at the view's right edge.
    return std::min(dogal, viewport()->width() - kSatirUcu - (sutunX_[sutun + 1] - sutunX_[sutun]));
}

void DpxTablo::yerlesimiHesapla() {
    const std::vector<int> eskiSutunlar = sutunX_;
    sutunlariHesapla();
    // Two lines of captions when one of them needs them, else one.
    const QFontMetricsF olcu(baslikYazisi());
    if (baslikSutunX_ != sutunX_) {
        int satir = 1;
        const QList<DpxSutun> &sutunlar = model_->sutunlar();
        for (int c = 0; c < sutunlar.size() && c + 1 < int(sutunX_.size()); ++c) {
            const qreal yer = sutunX_[c + 1] - sutunX_[c] - 2 * DpxHucreCizici::kYatayDolgu + 0.5;
            satir = std::max(
                satir,
                int(baslikSatirlari(olcu, model_->headerData(c, Qt::Horizontal).toString(), yer).size()));
        }
        baslikSatiri_ = satir;
        baslikSutunX_ = sutunX_;
    }
    baslikYuksekligi_ =
        static_cast<int>(std::ceil(baslikSatiri_ * olcu.height() + 2 * DpxHucreCizici::kDikeyDolgu)) + 1;
    if (yukseklikGecersiz_ || static_cast<int>(yukseklik_.size()) != model_->rowCount())
        yukseklikleriSifirla(false);
    else if (model_->cokSatirliVar() && eskiSutunlar != sutunX_)
        // Only wrapping text depends on the widths; other rows keep their heights.
        yukseklikleriSifirla(true);
    yukseklikGecersiz_ = false;
    yuksekligiUygula();
    updateGeometries();
    viewport()->update();
}

void DpxTablo::baslikOlculeriniDenetle() {
    const QList<DpxSutun> &sutunlar = model_->sutunlar();
    bool ayni = baslikKaynagi_.size() == sutunlar.size();
    for (qsizetype i = 0; ayni && i < sutunlar.size(); ++i)
        ayni = baslikKaynagi_[i] == sutunlar[i].baslik;
    if (ayni)
        return;
    baslikKaynagi_.clear();
    baslikEnAzlari_.clear();
    baslikSutunX_.clear(); // the header's lines too
    for (int i = 0; i < int(sutunlar.size()); ++i) {
        baslikKaynagi_ << sutunlar[i].baslik;
        baslikEnAzlari_.push_back(baslikEnAzi(model_->headerData(i, Qt::Horizontal).toString()));
    }
}

void DpxTablo::sutunlariHesapla() {
    baslikOlculeriniDenetle();
    const QList<DpxSutun> &sutunlar = model_->sutunlar();
    const size_t n = size_t(sutunlar.size());
    // Every column at least as wide as its caption's longest word and its own least width: a
    // fixed one widens, a shared one keeps that much, and where all of it does not fit the table
    // scrolls sideways.
    std::vector<qreal> genislik(n, 0), enAz(n, 0);
    std::vector<char> paylasilan(n, 0);
    qreal sabit = 0, enAzToplam = 0;
    rakamlariOlc();
    for (size_t i = 0; i < n; ++i) {
        const DpxSutun &s = sutunlar[int(i)];
        enAz[i] = s.baslikKisalir ? s.enAz : std::max<qreal>(baslikEnAzlari_[i], s.enAz);
        if (!s.genislik && i < rakamEnAzlari_.size())
            enAz[i] = std::max(enAz[i], rakamEnAzlari_[i]);
        if (s.genislik) {
            genislik[i] = std::max<qreal>({0, *s.genislik, enAz[i]});
            sabit += genislik[i];
        } else {
            paylasilan[i] = 1;
            enAzToplam += enAz[i];
        }
    }
    const std::vector<char> esnek = paylasilan;
    icerikGenisligi_ = std::max({viewport()->width(), static_cast<int>(std::ceil(enAzGenislik_)),
                                 static_cast<int>(std::ceil(sabit + enAzToplam)) + 2 * kSatirUcu});
    const qreal alan = std::max(0, icerikGenisligi_ - 2 * kSatirUcu);
    // The free width by shares; a column its share leaves below its caption keeps the caption's
    // room, and the rest is shared again among the others.
    qreal serbest = std::max<qreal>(0, alan - sabit);
    for (bool degisti = true; degisti;) {
        degisti = false;
        int paylar = 0;
        for (size_t i = 0; i < n; ++i)
            if (paylasilan[i])
                paylar += std::max(0, sutunlar[int(i)].pay);
        for (size_t i = 0; i < n; ++i) {
            if (!paylasilan[i])
                continue;
            const qreal pay = paylar > 0 ? serbest * std::max(0, sutunlar[int(i)].pay) / paylar : 0;
            if (pay < enAz[i]) {
                genislik[i] = enAz[i];
                serbest = std::max<qreal>(0, serbest - enAz[i]);
                paylasilan[i] = 0;
                degisti = true;
                break;
            }
            genislik[i] = pay;
        }
    }
    payVerenleriUygula(genislik, esnek);
    // Edges are rounded from running sums, so the columns add up to the width exactly.
    sutunX_.assign(n + 1, 0);
    qreal x = 0;
    for (size_t i = 0; i < n; ++i) {
        x += genislik[i];
        sutunX_[i + 1] = static_cast<int>(std::lround(x));
    }
}

void DpxTablo::rakamlariOlc() {
    const QList<DpxSutun> &sutunlar = model_->sutunlar();
    const size_t n = size_t(sutunlar.size());
    // A long list's rows are made as they come into view: their cells are not all known.
    if (model_->kurulanSatirlar()) {
        rakamEnAzlari_.clear();
        return;
    }
    if (!yukseklikGecersiz_ && rakamEnAzlari_.size() == n)
        return;
    rakamEnAzlari_.assign(n, 0);
    const int satirlar = model_->rowCount();
    for (size_t c = 0; c < n; ++c) {
        if (sutunlar[int(c)].genislik || !sutunlar[int(c)].sagaYasli)
            continue;
        for (int r = 0; r < satirlar; ++r) {
            const DpxHucre &h = model_->hucre(r, int(c));
            // A text that may wrap finds its room in more lines.
            if (!h.cokSatirliVar())
                rakamEnAzlari_[c] =
                    std::max(rakamEnAzlari_[c], cizici_->dogalGenislik(h, model_->altSatirMi(r)));
        }
    }
}

void DpxTablo::payVerenleriUygula(std::vector<qreal> &genislik, const std::vector<char> &esnek) {
    const QList<DpxSutun> &sutunlar = model_->sutunlar();
    const size_t n = genislik.size();
    qreal artan = 0;
    std::vector<qreal> verebilir(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (const DpxSutun &s = sutunlar[int(i)]; s.genislik && s.verirEnAz) {
            verebilir[i] = std::max<qreal>(0, genislik[i] - std::max(*s.verirEnAz, baslikEnAzlari_[i]));
            artan += verebilir[i];
        }
    // A long list's rows are made as they come into view: their cells are not all known.
    if (artan <= 0 || model_->kurulanSatirlar()) {
        esnekDogal_.clear();
        return;
    }
    if (yukseklikGecersiz_ || esnekDogal_.size() != n) {
        esnekDogal_.assign(n, 0);
        const int satirlar = model_->veriSatiriSayisi();
        for (size_t c = 0; c < n; ++c)
            for (int r = 0; esnek[c] && r < satirlar; ++r)
                esnekDogal_[c] = std::max(esnekDogal_[c], cizici_->dogalGenislik(model_->hucre(r, int(c))));
    }
    qreal eksik = 0;
    std::vector<qreal> eksikler(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (esnek[i]) {
            eksikler[i] = std::max<qreal>(0, esnekDogal_[i] - genislik[i]);
            eksik += eksikler[i];
        }
    const qreal verilen = std::min(eksik, artan);
    if (verilen <= 0)
        return;
    for (size_t i = 0; i < n; ++i) {
        genislik[i] -= verilen * verebilir[i] / artan;
        genislik[i] += verilen * eksikler[i] / eksik;
    }
}

qreal DpxTablo::hucreGenisligi(const DpxHucre &hucre) const {
    return cizici_->dogalGenislik(hucre);
}

// Here rather than in dpx_tablo_olcusu.cpp: it measures in the header's own font.
qreal dpxBaslikGenisligi(const DpxTablo &tablo, int sutun) {
    const QString baslik = tablo.tabloModeli()->headerData(sutun, Qt::Horizontal).toString();
    if (baslik.isEmpty())
        return 0;
    const QFontMetricsF olcu(baslikYazisi());
    return std::ceil(olcu.horizontalAdvance(baslik) + 2 * DpxHucreCizici::kYatayDolgu) + 1;
}

void DpxTablo::yukseklikleriSifirla(bool yalnizSaranlar) {
    const int satirSayisi = model_->rowCount();
    if (tekBoy_ && model_->veriSatiriSayisi() > 0) {
        tekBoyOlc();
        return;
    }
    if (!yalnizSaranlar) {
        yukseklik_.assign(satirSayisi, -1);
        sarar_.assign(satirSayisi, 0);
        olculmemis_ = satirSayisi;
    } else {
        for (int r = 0; r < satirSayisi; ++r) {
            if (sarar_[r] && yukseklik_[r] >= 0) {
                yukseklik_[r] = -1;
                ++olculmemis_;
            }
        }
    }
    siradaki_ = 0;
    // Rows a kurucu makes are made as they come into view, however few, whether the table or the
    // page scrolls them: measuring them all here made every one of a list of a thousand at each
    // change, and all 5,000 of a page's list before its first frame.
    const bool gorununce = model_->kurulanSatirlar();
    if (satirSayisi <= kHemenOlculen && !gorununce) {
        for (int r = 0; r < satirSayisi; ++r)
            satiriOlc(r);
        olcumZamanlayici_->stop();
        sonlariKur();
        atalariIzle();
        return;
    }
    // A long table: the first rows give the estimate for the rest, the rows in view are measured
    // now and the others in slices between events, so the table shows and scrolls at once.
    if (tahmin_ <= 0 || !yalnizSaranlar) {
        int toplam = 0;
        const int ornek = std::min(satirSayisi, 200);
        for (int r = 0; r < ornek; ++r) {
            satiriOlc(r);
            toplam += yukseklik_[r];
        }
        tahmin_ = std::max(1, toplam / std::max(1, ornek));
    }
    sonlariKur();
    gorunenleriOlc();
    if (olcumSuruyor())
        olcumZamanlayici_->start();
}

void DpxTablo::tekBoyOlc() {
    const int satirSayisi = model_->rowCount();
    const int veri = model_->veriSatiriSayisi();
    yukseklik_.assign(satirSayisi, -1);
    sarar_.assign(satirSayisi, 0);
    olculmemis_ = satirSayisi;
    satiriOlc(0);
    if (model_->altVar())
        satiriOlc(veri);
    std::fill(yukseklik_.begin() + 1, yukseklik_.begin() + veri, yukseklik_[0]);
    std::fill(sarar_.begin() + 1, sarar_.begin() + veri, sarar_[0]);
    olculmemis_ = 0;
    siradaki_ = 0;
    tahmin_ = yukseklik_[0];
    olcumZamanlayici_->stop();
    sonlariKur();
}

bool DpxTablo::satiriOlc(int satir) {
    if (yukseklik_[satir] >= 0)
        return false;
    const bool alt = model_->altSatirMi(satir);
    qreal h = 2 * DpxHucreCizici::kDikeyDolgu;
    const int sutunSayisi = model_->columnCount();
    char sarar = 0;
    for (int c = 0; c < sutunSayisi; ++c) {
        const DpxHucre &hucre = model_->hucre(satir, c);
        sarar |= hucre.cokSatirliVar() ? 1 : 0;
        h = std::max(h, cizici_->yukseklik(hucre, sutunX_[c + 1] - sutunX_[c], alt));
    }
    sarar_[satir] = sarar;
    yukseklik_[satir] = static_cast<int>(std::ceil(h)) + (alt ? 2 : 1); // the rules
    --olculmemis_;
    return yukseklik_[satir] != tahmin_;
}

void DpxTablo::sonlariKur() {
    const size_t n = yukseklik_.size();
    satirSonu_.resize(n);
    int toplam = 0;
    for (size_t r = 0; r < n; ++r) {
        toplam += yukseklik_[r] >= 0 ? yukseklik_[r] : tahmin_;
        satirSonu_[r] = toplam;
    }
}

int DpxTablo::gorunenIlkSatir() const {
    const int satir = satirBul(verticalOffset());
    return satir >= 0 ? satir : 0;
}

std::pair<int, int> DpxTablo::sayfadaGorunen() const {
    // The viewport cut by every widget around it up to the window: what of it the page shows.
    const QWidget *w = viewport();
    int ust = 0;
    int alt = w->height();
    int kayma = 0; // the viewport's top in the coordinates of w
    while (!w->isWindow() && w->parentWidget()) {
        kayma += w->y();
        w = w->parentWidget();
        ust = std::max(ust, -kayma);
        alt = std::min(alt, w->height() - kayma);
    }
    return {ust - baslikYuksekligi_, alt - baslikYuksekligi_};
}

void DpxTablo::gorunenleriOlc() {
    if (olculmemis_ <= 0 || satirSonu_.empty()) {
        atalariIzle();
        return;
    }
    const int n = static_cast<int>(yukseklik_.size());
    if (!kendiKaydirir_) {
        // The page scrolls the table: every row from the top to a screen below what the page
        // shows. The rows above it are known, so no height settling moves what is on view, and a
        // row is measured before the page brings it in. A table wholly above the view has all
        // its rows measured, one below it only its first screen.
        const auto [ilk, son] = sayfadaGorunen();
        const int sinir = son + std::max(son - ilk, 400);
        bool degisti = false;
        int y = 0;
        for (int r = 0; r < n && y < sinir; ++r) {
            degisti |= satiriOlc(r);
            y += yukseklik_[r];
        }
        if (degisti) {
            sonlariKur();
            yuksekligiUygula();
            updateGeometries();
        }
        atalariIzle();
        return;
    }
    // The row at the top of the view stays where it is while the heights around it settle.
    const int capa = gorunenIlkSatir();
    const int capaKaymasi = verticalOffset() - (capa > 0 ? satirSonu_[capa - 1] : 0);
    const int ekran = std::max(viewport()->height(), 400);
    bool degisti = false;
    int y = 0;
    for (int r = capa; r < n && y < 2 * ekran; ++r) {
        degisti |= satiriOlc(r);
        y += yukseklik_[r];
    }
    y = 0;
    for (int r = capa - 1; r >= 0 && y < ekran; --r) {
        degisti |= satiriOlc(r);
        y += yukseklik_[r];
    }
    if (!degisti)
        return;
    sonlariKur();
    yuksekligiUygula();
    updateGeometries();
    if (kendiKaydirir_)
        verticalScrollBar()->setValue((capa > 0 ? satirSonu_[capa - 1] : 0) + capaKaymasi);
}

void DpxTablo::olcumDilimi() {
    if (!olcumSuruyor() || yukseklik_.empty())
        return;
    const int capa = gorunenIlkSatir();
    const int capaKaymasi = verticalOffset() - (capa > 0 ? satirSonu_[capa - 1] : 0);
    QElapsedTimer saat;
    saat.start();
    const int n = static_cast<int>(yukseklik_.size());
    while (olculmemis_ > 0 && siradaki_ < n) {
        satiriOlc(siradaki_++);
        // A slice stays well within a frame: input and painting go on between slices.
        if ((siradaki_ & 63) == 0 && saat.nsecsElapsed() >= 3'000'000)
            break;
    }
    if (siradaki_ >= n)
        siradaki_ = 0;
    sonlariKur();
    yuksekligiUygula();
    updateGeometries();
    // The rows in view keep their place: only the scroll bar changes.
    if (kendiKaydirir_)
        verticalScrollBar()->setValue((capa > 0 ? satirSonu_[capa - 1] : 0) + capaKaymasi);
    if (olcumSuruyor())
        olcumZamanlayici_->start();
    else
        atalariIzle();
}

void DpxTablo::atalariIzle() {
    // The chain from the table to its window while rows are left to measure in a table the page
    // scrolls, else none. Most calls find it as it was.
    const bool izle = !kendiKaydirir_ && olculmemis_ > 0;
    size_t i = 0;
    bool ayni = true;
    for (QWidget *w = izle ? this : nullptr; w; w = w->isWindow() ? nullptr : w->parentWidget(), ++i)
        ayni = ayni && i < izlenen_.size() && izlenen_[i] == w;
    if (ayni && i == izlenen_.size())
        return;
    for (const QPointer<QWidget> &w : izlenen_)
        if (w)
            w->removeEventFilter(this);
    izlenen_.clear();
    for (QWidget *w = izle ? this : nullptr; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        w->installEventFilter(this);
        izlenen_.emplace_back(w);
    }
}

bool DpxTablo::eventFilter(QObject *nesne, QEvent *olay) {
    const QEvent::Type tur = olay->type();
    // The window and the page pass every event of theirs here: the kind is looked at first.
    const bool ilgili =
        tur == QEvent::Move || tur == QEvent::Resize || tur == QEvent::Show || tur == QEvent::ParentChange;
    if (ilgili && std::find(izlenen_.begin(), izlenen_.end(), nesne) != izlenen_.end()) {
        if (tur == QEvent::ParentChange) {
            // Another chain of widgets around it now.
            atalariIzle();
            gorunenleriOlc();
        } else if (tur != QEvent::Resize || nesne != this) {
            // A page scrolled (its content moved), a part above the table grew or shrank, the
            // window was resized or shown: rows may have come into view. Its own size it follows
            // in resizeEvent.
            gorunenleriOlc();
        }
    }
    return QAbstractItemView::eventFilter(nesne, olay);
}

void DpxTablo::yuksekligiUygula() {
    if (kendiKaydirir_)
        return;
    int h = toplamYukseklik() + 2 * frameWidth();
    if (yanaKayar())
        h += horizontalScrollBar()->sizeHint().height();
    if (!korumaAnahtari_.isEmpty()) {
        // Rows wrapped at another width have other heights: the height kept starts again there.
        if (korunanGenislik_ != icerikGenisligi_) {
            korunanGenislik_ = icerikGenisligi_;
            korunanYukseklik_ = 0;
        }
        h = std::max(h, korunanYukseklik_);
        korunanYukseklik_ = h;
    }
    const bool sabit = minimumHeight() == maximumHeight();
    if (sabit && minimumHeight() == h) {
        imlecZamanlayici_->stop();
        uygulananGenislik_ = icerikGenisligi_;
        return;
    }
    // Nothing moves under the pointer's own click: a row's button that removes its row (or makes
    // it lower) would otherwise pull the table's bottom, and in a scrolled page the rows with it,
    // from under the pointer, and a second click at the same spot would land on another row's
    // button. That height waits until the pointer has left the table; rows lower than it leave
    // room under them, taller ones are cut at the bottom meanwhile. Every other change (a first
    // fill, a page turned, a filter, a reload) takes its height at once: a table held at the
    // height it had empty shows its count over no rows. Another width is a new layout and goes
    // at once too.
    if (sabit && tiklamaTutar_ && isVisible() && uygulananGenislik_ == icerikGenisligi_ && imlecTabloda()) {
        imlecZamanlayici_->start();
        return;
    }
    tiklamaTutar_ = false;
    imlecZamanlayici_->stop();
    uygulananGenislik_ = icerikGenisligi_;
    setFixedHeight(h);
}

bool DpxTablo::yukseklikBekliyor() const {
    return imlecZamanlayici_->isActive();
}

bool DpxTablo::imlecTabloda() const {
    // The widget under the pointer, not the table's rectangle: a dialog or pop-up the click opened
    // over the table is not the table.
    for (const QWidget *w = QApplication::widgetAt(QCursor::pos()); w; w = w->parentWidget()) {
        if (w == this)
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

void DpxTablo::tutusuBirak() {
    if (!std::exchange(tiklamaTutar_, false))
        return;
    if (imlecZamanlayici_->isActive())
        yuksekligiUygula();
}

int DpxTablo::satirBul(int icerikY) const {
    if (icerikY < 0 || satirSonu_.empty() || icerikY >= satirSonu_.back())
        return -1;
    return static_cast<int>(std::upper_bound(satirSonu_.begin(), satirSonu_.end(), icerikY) -
                            satirSonu_.begin());
}

int DpxTablo::satirUstu(int satir) const {
    return baslikYuksekligi_ + (satir > 0 ? satirSonu_[satir - 1] : 0) - verticalOffset();
}

QRectF DpxTablo::hucreAlani(int satir, int sutun) const {
    if (satir < 0 || satir >= static_cast<int>(satirSonu_.size()) || sutun < 0 ||
        sutun + 1 >= static_cast<int>(sutunX_.size()))
        return {};
    const bool alt = model_->altSatirMi(satir);
    const int ust = satirUstu(satir) + (alt ? 1 : 0);
    const int yukseklik = satirYuksekligi(satir) - (alt ? 2 : 1);
    return QRectF(sutunSolu(sutun), ust, sutunX_[sutun + 1] - sutunX_[sutun], yukseklik);
}

QRect DpxTablo::visualRect(const QModelIndex &indeks) const {
    if (!indeks.isValid() || indeks.model() != model_)
        return {};
    return hucreAlani(indeks.row(), indeks.column()).toRect();
}

void DpxTablo::scrollTo(const QModelIndex &indeks, ScrollHint ipucu) {
    if (!indeks.isValid() || !kendiKaydirir_)
        return;
    const int ust = (indeks.row() > 0 ? satirSonu_[indeks.row() - 1] : 0);
    const int alt = satirSonu_[indeks.row()];
    const int gorunen = viewport()->height() - baslikYuksekligi_;
    QScrollBar *dikey = verticalScrollBar();
    if (ipucu == PositionAtTop || (ipucu == EnsureVisible && ust < dikey->value()))
        dikey->setValue(ust);
    else if (ipucu == PositionAtBottom || (ipucu == EnsureVisible && alt > dikey->value() + gorunen))
        dikey->setValue(alt - gorunen);
    else if (ipucu == PositionAtCenter)
        dikey->setValue((ust + alt - gorunen) / 2);
}

QModelIndex DpxTablo::indexAt(const QPoint &nokta) const {
    if (nokta.y() < baslikYuksekligi_)
        return {};
    const int satir = satirBul(nokta.y() - baslikYuksekligi_ + verticalOffset());
    const int x = nokta.x() + horizontalOffset() - kSatirUcu;
    if (satir < 0 || sutunX_.size() < 2 || nokta.x() < 0 || nokta.x() >= viewport()->width())
        return {};
    if (const int sag = sagdaKalanSutun(); sag >= 0 && yanaKayar() && nokta.x() >= sutunSolu(sag))
        return model_->index(satir, sag);
    if (x < 0 || x >= sutunX_.back())
        return {};
    const int sutun =
        static_cast<int>(std::upper_bound(sutunX_.begin(), sutunX_.end(), x) - sutunX_.begin()) - 1;
    return model_->index(satir, sutun);
}

void DpxTablo::doItemsLayout() {
    yerlesimiHesapla();
    QAbstractItemView::doItemsLayout();
}

QSize DpxTablo::sizeHint() const {
    qreal sabit = 2 * kSatirUcu;
    for (const DpxSutun &s : model_->sutunlar())
        sabit += s.genislik.value_or(60);
    const int genislik = static_cast<int>(std::ceil(std::max(enAzGenislik_, sabit)));
    if (kendiKaydirir_)
        return {genislik,
                std::min(toplamYukseklik(), baslikYuksekligi_ + 10 * std::max(satirYuksekligi(0), 36))};
    return {genislik, maximumHeight() < QWIDGETSIZE_MAX ? maximumHeight() : toplamYukseklik()};
}

QSize DpxTablo::minimumSizeHint() const {
    // A narrow space makes the table scroll sideways, so it asks for little width.
    return {120, kendiKaydirir_ ? baslikYuksekligi_ + 40 : sizeHint().height()};
}

QModelIndex DpxTablo::moveCursor(CursorAction, Qt::KeyboardModifiers) {
    return {};
}

int DpxTablo::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int DpxTablo::verticalOffset() const {
    return kendiKaydirir_ ? verticalScrollBar()->value() : 0;
}

bool DpxTablo::isIndexHidden(const QModelIndex &) const {
    return false;
}

void DpxTablo::setSelection(const QRect &, QItemSelectionModel::SelectionFlags) {}

QRegion DpxTablo::visualRegionForSelection(const QItemSelection &) const {
    return {};
}

void DpxTablo::updateGeometries() {
    QScrollBar *yatay = horizontalScrollBar();
    yatay->setRange(0, std::max(0, icerikGenisligi_ - viewport()->width()));
    yatay->setPageStep(viewport()->width());
    yatay->setSingleStep(24);
    QScrollBar *dikey = verticalScrollBar();
    if (kendiKaydirir_) {
        const int gorunen = std::max(0, viewport()->height() - baslikYuksekligi_);
        dikey->setRange(0, std::max(0, toplamYukseklik() - baslikYuksekligi_ - gorunen));
        dikey->setPageStep(gorunen);
        dikey->setSingleStep(std::max(1, satirYuksekligi(0)));
    } else {
        dikey->setRange(0, 0);
    }
    QAbstractItemView::updateGeometries();
}

void DpxTablo::scrollContentsBy(int, int) {
    gorunenleriOlc();
    // The header stays put while the rows move under it, so the view is redrawn rather than
    // its pixels shifted; only the visible rows are drawn.
    viewport()->update();
    if (viewport()->underMouse())
        uzerindekiniAyarla(konumBul(viewport()->mapFromGlobal(QCursor::pos())));
}

void DpxTablo::resizeEvent(QResizeEvent *olay) {
    QAbstractItemView::resizeEvent(olay);
    yerlesimiHesapla();
    gorunenleriOlc();
    atalariIzle();
}

void DpxTablo::baslikCiz(QPainter &ressam, const QRect &alan) {
    const int x0 = -horizontalOffset();
    const int w = icerikGenisligi_;
    ressam.fillRect(QRect(x0, 0, w, baslikYuksekligi_ - 1), QColor::fromRgba(kSatirZemini));
    ressam.fillRect(QRect(x0, baslikYuksekligi_ - 1, w, 1), QColor::fromRgba(kBaslikCizgisi));
    ressam.setFont(baslikYazisi());
    ressam.setPen(QColor::fromRgba(kBaslikYazisi));
    if (!baslikMetinleri_)
        baslikMetinleri_ = std::make_unique<DpxMetinOnbellegi>(baslikYazisi());
    DtbOnbellekliOlcu olcu{*baslikMetinleri_};
    const QList<DpxSutun> &sutunlar = model_->sutunlar();
    for (int c = 0; c < sutunlar.size(); ++c) {
        const QRectF hucre(x0 + kSatirUcu + sutunX_[c] + DpxHucreCizici::kYatayDolgu, 0,
                           sutunX_[c + 1] - sutunX_[c] - 2 * DpxHucreCizici::kYatayDolgu,
                           baslikYuksekligi_ - 1);
        if (hucre.right() < alan.left() || hucre.left() > alan.right() || hucre.width() <= 0)
            continue;
        const QString baslik = model_->headerData(c, Qt::Horizontal).toString();
        const Qt::Alignment hizalama =
            Qt::AlignVCenter | (sutunlar[c].sagaYasli ? Qt::AlignRight : Qt::AlignLeft);
        const QStringList satirlar = baslikSatirlari(olcu, baslik, hucre.width() + 0.5);
        if (satirlar.size() == 1)
            baslikMetinleri_->ciz(ressam, hucre, hizalama, satirlar.front());
        else
            ressam.drawText(hucre, int(hizalama), satirlar.join(u'\n'));
    }
}

QString DpxTablo::baslikIpucu(int x) const {
    const int icX = x + horizontalOffset() - kSatirUcu;
    const QList<DpxSutun> &sutunlar = model_->sutunlar();
    for (int c = 0; c + 1 < int(sutunX_.size()) && c < sutunlar.size(); ++c) {
        if (icX < sutunX_[c] || icX >= sutunX_[c + 1])
            continue;
        // A caption cut to its column shows itself whole, as a cut cell text does.
        const qreal yer = sutunX_[c + 1] - sutunX_[c] - 2 * DpxHucreCizici::kYatayDolgu + 0.5;
        const QString baslik = model_->headerData(c, Qt::Horizontal).toString();
        const QStringList satirlar = baslikSatirlari(QFontMetricsF(baslikYazisi()), baslik, yer);
        return satirlar.join(u' ') != baslik.simplified() ? baslik : QString();
    }
    return {};
}

void DpxTablo::paintEvent(QPaintEvent *olay) {
    if (imleciYokla_)
        imleciYokla();
    QPainter ressam(viewport());
    ressam.setRenderHint(QPainter::TextAntialiasing);
    const QRect alan = olay->rect();
    const int x0 = -horizontalOffset();
    const int w = icerikGenisligi_;
    const int sutunSayisi = model_->columnCount();
    const QList<DpxSutun> &sutunlar = model_->sutunlar();
    // The row actions' column, drawn last over the rows it stands on, while they scroll sideways.
    const int sag = yanaKayar() ? sagdaKalanSutun() : -1;

    if (alan.bottom() >= baslikYuksekligi_ && !satirSonu_.empty()) {
        ressam.save();
        ressam.setClipRect(QRect(0, baslikYuksekligi_, viewport()->width(), viewport()->height()));
        const int ilkY = std::max(alan.top(), baslikYuksekligi_) - baslikYuksekligi_ + verticalOffset();
        int satir = satirBul(ilkY);
        const int satirSayisi = static_cast<int>(satirSonu_.size());
        for (; satir >= 0 && satir < satirSayisi; ++satir) {
            const int ust = satirUstu(satir);
            if (ust > alan.bottom())
                break;
            const int h = satirYuksekligi(satir);
            const bool alt = model_->altSatirMi(satir);
            ressam.setOpacity(model_->opaklik(satir));
            if (alt) {
                ressam.fillRect(QRect(x0, ust, w, 1), QColor::fromRgba(kBaslikCizgisi));
                ressam.fillRect(QRect(x0, ust + 1, w, h - 2), QColor::fromRgba(kSatirZemini));
            } else if (const QColor zemin = model_->zemin(satir); zemin.isValid()) {
                ressam.fillRect(QRect(x0, ust, w, h - 1), zemin);
            } else if (satir == uzerindekiSatir_) {
                ressam.fillRect(QRect(x0, ust, w, h - 1), QColor::fromRgba(kSatirZemini));
            }
            ressam.fillRect(QRect(x0, ust + h - 1, w, 1), QColor::fromRgba(kSatirCizgisi));
            DpxHucreCizici::Durum durum;
            durum.alt = alt;
            for (int c = 0; c < sutunSayisi; ++c) {
                if (c == sag)
                    continue;
                const QRectF hucre = hucreAlani(satir, c);
                if (hucre.right() < alan.left() || hucre.left() > alan.right())
                    continue;
                durum.sagaYasli = sutunlar[c].sagaYasli;
                const bool buHucre = uzerindeki_.satir == satir && uzerindeki_.sutun == c;
                durum.uzerindekiParca = buHucre ? uzerindeki_.parca : -1;
                cizici_->ciz(ressam, hucre, model_->hucre(satir, c), durum);
            }
            if (sag >= 0) {
                const QColor zemin = alt                              ? QColor::fromRgba(kSatirZemini)
                                     : model_->zemin(satir).isValid() ? model_->zemin(satir)
                                     : satir == uzerindekiSatir_      ? QColor::fromRgba(kSatirZemini)
                                                                      : QColor();
                sagdakiniCiz(ressam, alan, ust, h, zemin);
                const QRectF hucre = hucreAlani(satir, sag);
                durum.sagaYasli = sutunlar[sag].sagaYasli;
                durum.uzerindekiParca =
                    uzerindeki_.satir == satir && uzerindeki_.sutun == sag ? uzerindeki_.parca : -1;
                cizici_->ciz(ressam, hucre, model_->hucre(satir, sag), durum);
            }
        }
        ressam.restore();
    }
    if (alan.top() < baslikYuksekligi_) {
        baslikCiz(ressam, alan);
        if (sag >= 0)
            sagdakiniCiz(ressam, alan, 0, baslikYuksekligi_, QColor());
    }
}

void DpxTablo::sagdakiniCiz(QPainter &ressam, const QRect &alan, int ust, int yukseklik,
                            const QColor &zemin) {
    const int x = sutunSolu(sagdaKalanSutun());
    const QRect yer(x, ust, viewport()->width() - x, yukseklik);
    if (!yer.intersects(alan))
        return;
    const qreal opaklik = ressam.opacity();
    ressam.setOpacity(1);
    const bool baslik = ust == 0 && yukseklik == baslikYuksekligi_;
    // What scrolls under it is covered: the card's white, the row's own tint over it.
    ressam.fillRect(yer, QColor::fromRgba(baslik ? kSatirZemini : Tema::Palet::beyaz));
    ressam.setOpacity(opaklik);
    if (zemin.isValid())
        ressam.fillRect(yer.adjusted(0, 0, 0, -1), zemin);
    ressam.setOpacity(1);
    ressam.fillRect(QRect(yer.left(), yer.bottom(), yer.width(), 1),
                    QColor::fromRgba(baslik ? kBaslikCizgisi : kSatirCizgisi));
    if (x < kSatirUcu + sutunX_[sagdaKalanSutun()] - horizontalOffset())
        golgeCiz(ressam, x, ust, yukseklik);
    ressam.setOpacity(opaklik);
}

DpxTablo::Konum DpxTablo::konumBul(const QPoint &nokta) const {
    Konum k;
    const QModelIndex indeks = indexAt(nokta);
    if (!indeks.isValid())
        return k;
    k.satir = indeks.row();
    k.sutun = indeks.column();
    const DpxHucre &hucre = model_->hucre(k.satir, k.sutun);
    if (hucre.etkilesimliVar())
        k.parca = cizici_->parcaBul(hucre, hucreAlani(k.satir, k.sutun),
                                    model_->sutunlar()[k.sutun].sagaYasli, QPointF(nokta));
    return k;
}

void DpxTablo::satiriYenile(int satir) {
    if (satir < 0 || satir >= static_cast<int>(satirSonu_.size()))
        return;
    viewport()->update(QRect(0, satirUstu(satir), viewport()->width(), satirYuksekligi(satir)));
}

void DpxTablo::uzerindekiniAyarla(const Konum &konum) {
    const int yeniSatir = konum.satir >= 0 && !model_->altSatirMi(konum.satir) ? konum.satir : -1;
    if (yeniSatir != uzerindekiSatir_) {
        satiriYenile(uzerindekiSatir_);
        uzerindekiSatir_ = yeniSatir;
        satiriYenile(uzerindekiSatir_);
    }
    if (!(konum == uzerindeki_)) {
        if (uzerindeki_.parca >= 0 || konum.parca >= 0) {
            satiriYenile(uzerindeki_.satir);
            satiriYenile(konum.satir);
        }
        uzerindeki_ = konum;
        if (konum.parca >= 0)
            viewport()->setCursor(Qt::PointingHandCursor);
        else
            viewport()->unsetCursor();
    }
}

void DpxTablo::mouseMoveEvent(QMouseEvent *olay) {
    imleciYokla_ = false;
    uzerindekiniAyarla(konumBul(olay->position().toPoint()));
    olay->accept();
}

void DpxTablo::mousePressEvent(QMouseEvent *olay) {
    // The controls drawn in cells react to their own clicks; a click elsewhere on a data row is
    // the row's (satirTiklandi).
    basilan_ = {};
    basilanSatir_ = -1;
    if (olay->button() == Qt::LeftButton) {
        const Konum k = konumBul(olay->position().toPoint());
        if (k.parca >= 0) {
            basilan_ = k;
            satiriYenile(k.satir);
        } else if (k.satir >= 0 && !model_->altSatirMi(k.satir)) {
            basilanSatir_ = k.satir;
        }
    }
    olay->accept();
}

void DpxTablo::mouseReleaseEvent(QMouseEvent *olay) {
    const Konum basilan = basilan_;
    basilan_ = {};
    const int basilanSatir = std::exchange(basilanSatir_, -1);
    if (olay->button() != Qt::LeftButton || basilan.parca < 0) {
        olay->accept();
        if (olay->button() == Qt::LeftButton && basilanSatir >= 0 &&
            konumBul(olay->position().toPoint()).satir == basilanSatir)
            Q_EMIT satirTiklandi(basilanSatir);
        return;
    }
    satiriYenile(basilan.satir);
    if (konumBul(olay->position().toPoint()) == basilan) {
        const DpxParca *parca =
            DpxHucreCizici::parcaAl(model_->hucre(basilan.satir, basilan.sutun), basilan.parca);
        // A copy: the action may well replace the rows, and the piece with them.
        if (const std::function<void()> eylem = parca ? parca->eylem() : std::function<void()>{}) {
            // What the action does to the rows, now or when its answer comes, keeps the height
            // until the pointer leaves.
            tiklamaTutar_ = true;
            eylem();
        }
    }
    olay->accept();
}

void DpxTablo::mouseDoubleClickEvent(QMouseEvent *olay) {
    mousePressEvent(olay);
}

void DpxTablo::leaveEvent(QEvent *olay) {
    uzerindekiniAyarla({});
    tutusuBirak();
    QAbstractItemView::leaveEvent(olay);
}

bool DpxTablo::viewportEvent(QEvent *olay) {
    switch (olay->type()) {
    case QEvent::Leave:
        imleciYokla_ = false;
        uzerindekiniAyarla({});
        break;
    case QEvent::ToolTip: {
        auto *yardim = static_cast<QHelpEvent *>(olay);
        const Konum k = konumBul(yardim->pos());
        QString ipucu;
        if (yardim->pos().y() < baslikYuksekligi_)
            ipucu = baslikIpucu(yardim->pos().x());
        else if (k.satir >= 0 && k.sutun >= 0)
            ipucu = cizici_->ipucuBul(model_->hucre(k.satir, k.sutun), hucreAlani(k.satir, k.sutun),
                                      model_->sutunlar()[k.sutun].sagaYasli, QPointF(yardim->pos()),
                                      model_->altSatirMi(k.satir));
        if (ipucu.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(yardim->globalPos(), duzIpucu(ipucu), viewport());
        return true;
    }
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(olay);
}

} // namespace tarvix
