/*
 * Shows one contract on a screen where its parties, terms, signature state and clauses can be
 * edited, and clauses can be copied in from a library. A reply loaded through akis_ passes to
 * yuklendi, which copies the form values into members; ciz then redraws from those members and
 * from the data akis_ holds. Typing goes through degerAyarla into the members, and formKirli
 * compares the body they would send with the one taken at the last fill. Writes are coroutines
 * that check rights and the busy state, ask the user where needed, and hand the sending to akis_.
 * The redraw methods need both the built content and loaded data, so ciz stops early until both
 * exist.
 */
#include "app/ekranlar/teklif/ek/sozlesme_detay_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/sz_madde_listesi.h"
#include "app/ekranlar/teklif/ek/sz_metin.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/ek/sz_pencereler.h"
#include "app/ekranlar/teklif/ek/tkl_olusturmalar.h"
#include "app/ekranlar/teklif/ek/sz_yazmalar.h"
#include "app/ekranlar/teklif/pdf/tkl_pdf.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sarmali_etiket.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_toplu_kurulum.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace tarvix {

namespace {

const Ikon kSozlesme{0xf56c};

QString metin(const Json &m, const char *anahtar) {
    return azS(azAlan(m, anahtar));
}

QLabel *kutuBasligi(const QString &t) {
    QLabel *l = dpxDuzEtiket(t);
    l->setFont(dpxYazi(11, QFont::Bold));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    return l;
}

// A library entry that answers a click (only when clicks are allowed). Its rule and colours are
// drawn and set, not styled: the contract opens with a batch of them, and a style sheet each made
// every entry and its labels polish through their own rules.
class KutuphaneOgesi : public QWidget {
public:
    // With an empty callback the entry is plain display: no hand cursor, and mouseReleaseEvent
    // does nothing. The object name comes from the entry's id, so an entry with id 5 is named
    // "sz-kut-5" and its summary label "sz-kut-5-ozet".
    KutuphaneOgesi(const Json &oge, std::function<void()> tiklandi, QWidget *ust = nullptr)
        : QWidget(ust), tiklandi_(std::move(tiklandi)) {
        setObjectName(QStringLiteral("sz-kut-%1").arg(azI(azAlan(oge, "id"))));
        if (tiklandi_)
            setCursor(Qt::PointingHandCursor);
        auto *dizi = dpxDikeyDuzen(this, 2, {8, 6, 8, 6});
        auto *ust_ = new QHBoxLayout;
        QLabel *b = dpxDuzEtiket(metin(oge, "baslik"), this);
        b->setFont(dpxYazi(12, QFont::Bold));
        ust_->addWidget(b, 1);
        QLabel *k = dpxDuzEtiket(metin(oge, "kategori"), this);
        dpxYaziRengi(k, Tema::Palet::gri500);
        ust_->addWidget(k);
        dizi->addLayout(ust_);
        // Its height asked per width many times as the page settles: shaped once.
        auto *o = new DpxSarmaliEtiket(metin(oge, "ozet") + QStringLiteral("…"), this);
        o->setObjectName(objectName() + QStringLiteral("-ozet"));
        // Cuts the summary to two text lines plus 2 px of slack: with a line spacing of 15 the
        // limit is 15 * 2 + 2 = 32 px. The limit is worked out once from the label's font here, so
        // a later font change would need it set again.
        o->setMaximumHeight(QFontMetrics(o->font()).lineSpacing() * 2 + 2);
        dpxYaziRengi(o, Tema::Palet::gri600);
        dizi->addWidget(o);
    }
    bool tiklanir() const { return bool(tiklandi_); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(Tema::Palet::gri100));
    }

    // Acts on release, and only if the pointer is still inside the entry, so pressing and dragging
    // away cancels the click.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && tiklandi_ && rect().contains(olay->position().toPoint())) {
            // Runs a copy of the callback because the call may lead to the library list being
            // rebuilt, which removes this widget and its tiklandi_ with it. For the same reason
            // nothing here touches the entry after the call.
            const auto t = tiklandi_;
            t();
        }
    }

private:
    std::function<void()> tiklandi_;
};

} // namespace

// These keys serve four uses at once: index into d_, field name in the server's detail record,
// field name in the save body, and object name of the input after "sz-". A key added here is
// loaded, saved and compared for changes, but it also needs an input made with the same key in
// formKartiKur, and the array size has to grow with the list.
const std::array<const char *, 13> &SozlesmeDetayEkrani::metinAnahtarlari() {
    static const std::array<const char *, 13> k{
        "konu",           "taraf_a_unvan", "taraf_a_vergi",   "taraf_a_yetkili",
        "taraf_a_adres",  "taraf_b_unvan", "taraf_b_vergi",   "taraf_b_yetkili",
        "taraf_b_adres",  "sure_ay",       "fesih_ihbar_gun", "yenileme_ay",
        "yetkili_mahkeme"};
    return k;
}

// The first text of each pair is the code held in imza_ and sent on save; the second is only the
// label shown in the selector.
const QList<std::pair<QString, QString>> &SozlesmeDetayEkrani::imzaDurumlari() {
    static const QList<std::pair<QString, QString>> k{
        {QStringLiteral("imzasiz"), QStringLiteral("İmzasız")},
        {QStringLiteral("beklemede"), QStringLiteral("İmza bekliyor")},
        {QStringLiteral("kismi"), QStringLiteral("Kısmen imzalı")},
        {QStringLiteral("tamamlandi"), QStringLiteral("İmzalandı")},
        {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi")}};
    return k;
}

// The order matters: akis_ exists before the frame that is given it, and the yuklendi callback is
// set before szEkraniBaslat gets the pieces, so a reply finds its handler in place. The content
// itself is not built here but by icerikKur, through the callback handed to the frame.
SozlesmeDetayEkrani::SozlesmeDetayEkrani(Kapsayici &oturum, qint64 id, QWidget *ust)
    : QWidget(ust), oturum_(oturum), id_(id) {
    setObjectName(QStringLiteral("sozlesme-%1").arg(id));
    for (const char *k : metinAnahtarlari())
        d_.insert(QLatin1String(k), QString());
    // The lambda reads akis_ when it runs, not when it is made, since the member is still
    // unassigned while SzAkis is being constructed.
    akis_ = new SzAkis(this, oturum, [this]() {
        return akis_->veriGetir(QStringLiteral("/teklif-ek/sozlesme/detay"),
                                {{QStringLiteral("id"), QString::number(id_)}});
    });
    akis_->yuklendi = [this](const Json &veri) {
        yuklendi(veri);
    };
    // Leaving the editor with unsaved parties or terms asks first.
    bekci_ = new FormBekcisi(&oturum, this, this);
    bekci_->metinAyarla(QStringLiteral("Bu sözleşmede kaydetmediğiniz değişiklikler var."));
    bekci_->kirliIslevAyarla([this] { return formKirli(); });
    cerceve_ = new SzCerceve(
        akis_, [this] { return icerikKur(); }, this);
    szEkraniBaslat(this, cerceve_, akis_, [this] { ciz(); });
}

SozlesmeDetayEkrani::~SozlesmeDetayEkrani() = default;

bool SozlesmeDetayEkrani::kilit() const {
    return akis_->veri() && azAlan(azAlan(*akis_->veri(), "belge"), "kilit") == Json(true);
}

// The test for loaded data is needed beside kilit(), because kilit() also answers false while
// there is no data yet. Without it the form would open for editing before the contract arrived.
bool SozlesmeDetayEkrani::duzenlenebilir() const {
    return akis_->veri() && !kilit() && akis_->izin("edit");
}

// The body of every write on this screen starts from this object; callers add their own fields,
// such as madde_id or sira, to the copy they get.
Json SozlesmeDetayEkrani::kimlik() const {
    return Json{{"belge_id", id_}};
}

// The two dates live in their own members in screen form, under the short keys "baslangic" and
// "bitis"; other keys go to d_. While formuGuncelle is filling the inputs, their change signals
// come back here, and the flag keeps that from starting another formuGuncelle inside the first.
void SozlesmeDetayEkrani::degerAyarla(const QString &anahtar, const QString &deger) {
    if (anahtar == u"baslangic")
        baslangic_ = deger;
    else if (anahtar == u"bitis")
        bitis_ = deger;
    else
        d_.insert(anahtar, deger);
    if (!doldurulurken_)
        formuGuncelle();
}

// Copies the reply into the form members. doldu_ decides whether that is allowed: it is false on
// the first load, after a successful save and in vazgec, so those cases fill the form, while a
// reload after a clause change finds it true and leaves the user's typing alone.
void SozlesmeDetayEkrani::yuklendi(const Json &veri) {
    // The lock is read from the reply passed in rather than through kilit(), which looks at the
    // data akis_ holds.
    const bool kilitli = azAlan(azAlan(veri, "belge"), "kilit") == Json(true);
    // Unsaved edits survive the reloads after clause changes and failed saves; a locked
    // contract shows what the server holds.
    if (doldu_ && !kilitli)
        return;
    const Json &detay = azAlan(veri, "detay");
    for (const char *k : metinAnahtarlari())
        d_.insert(QLatin1String(k), metin(detay, k));
    baslangic_ = sz::ekranTarihi(metin(detay, "baslangic_tarih"));
    bitis_ = sz::ekranTarihi(metin(detay, "bitis_tarih"));
    otomatik_ = azAlan(detay, "otomatik_yenileme") == Json(true);
    imza_ = metin(detay, "imza_durumu");
    doldu_ = true;
    // Taken after all the members above are set, and through the same kayitGovdesi that formKirli
    // uses. Trimming and date conversion therefore affect both sides alike, and a freshly filled
    // form counts as unchanged.
    dolan_ = kayitGovdesi();
    // Marks the drawn version as out of date, so the next ciz builds the top row and the amount
    // card again.
    cizilenSurum_ = -1;
}

// Builds the empty shells of the page and keeps pointers to the parts that ciz fills later. Apart
// from the form inputs, which start from the current members, no contract data is placed here.
QWidget *SozlesmeDetayEkrani::icerikKur() {
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 12);
    auto *ustYer = new QWidget(w);
    ustYer->setObjectName(QStringLiteral("sz-ust"));
    dpxDikeyDuzen(ustYer, 8);
    dizi->addWidget(ustYer);
    ust_ = ustYer;
    auto *kartlar = new QWidget(w);
    kartlar->setObjectName(QStringLiteral("sz-kartlar"));
    sutunlar_ = new QBoxLayout(QBoxLayout::TopToBottom, kartlar);
    sutunlar_->setContentsMargins(0, 0, 0, 0);
    sutunlar_->setSpacing(14);
    sol_ = new QVBoxLayout;
    sol_->setSpacing(12);
    sag_ = new QVBoxLayout;
    sag_->setSpacing(12);
    sutunlar_->addLayout(sol_, 5);
    sutunlar_->addLayout(sag_, 7);
    dizi->addWidget(kartlar);

    sol_->addWidget(formKartiKur());
    bedelYeri_ = new QWidget(kartlar);
    dpxDikeyDuzen(bedelYeri_);
    sol_->addWidget(bedelYeri_);
    sol_->addStretch(1);

    // The clause card.
    auto *mGovde = new QWidget;
    auto *mDizi = dpxDikeyDuzen(mGovde, -1, {14, 10, 14, 14});
    maddeBos_ = dpxDuzEtiket(QStringLiteral("Henüz madde yok. Kütüphaneden ekleyebilirsiniz."), mGovde);
    maddeBos_->setObjectName(QStringLiteral("sz-madde-yok"));
    maddeBos_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    mDizi->addWidget(maddeBos_);
    maddeler_ = new SzMaddeListesi(mGovde);
    mDizi->addWidget(maddeler_);
    // The callbacks below hold a QPointer, which becomes null when the screen is destroyed, and
    // test it before using the screen. A raw pointer could outlive its target in a delayed call.
    QPointer<SozlesmeDetayEkrani> ben = this;
    maddeEkleDugmesi_ =
        new DpxDugme({.etiket = QStringLiteral("Madde Ekle"), .simge = Ikon{0x2b}, .eylem = [ben] {
                          if (!ben)
                              return;
                          // A QCoro task starts at once and keeps running after its Task object is
                          // dropped, so the click handler returns at the first suspension while
                          // the rest of maddeEkle goes on. The other button handlers that start a
                          // task rely on the same thing.
                          QCoro::Task<> is = ben->maddeEkle();
                          Q_UNUSED(is);
                      }});
    maddeEkleDugmesi_->setObjectName(QStringLiteral("sz-madde-ekle"));
    auto *mKart = new DpxKart(new DpxKartBasligi(Ikon{0xf0cb}, QColor::fromRgba(Tema::birincil),
                                                 QStringLiteral("Sözleşme Maddeleri"), {}, maddeEkleDugmesi_),
                              mGovde);
    mKart->setObjectName(QStringLiteral("sz-madde-karti"));
    sag_->addWidget(mKart);

    // The library card.
    auto *kGovde = new QWidget;
    auto *kDizi = dpxDikeyDuzen(kGovde, 8, {14, 10, 14, 14});
    // The search box starts with arama_, so a search typed before the content was built again is
    // still there and still matches the filtered list.
    auto *ara = new DpxGirdi({.metin = arama_,
                              .ipucu = QStringLiteral("Madde ara: gizlilik, fesih, ödeme…"),
                              .degisti = [ben](const QString &t) {
                                  if (ben)
                                      ben->kutuphaneAramaAyarla(t);
                              }});
    ara->setObjectName(QStringLiteral("sz-kut-ara"));
    kDizi->addWidget(ara);
    auto *kaydirma = dpxKaydirmaAlani(kGovde);
    kaydirma->setMaximumHeight(280);
    // Transparent by its viewport, not a style sheet: a style sheet here would polish every entry
    // through its rules.
    kaydirma->viewport()->setAutoFillBackground(false);
    auto *liste = new QWidget;
    kutuphaneDizisi_ = dpxDikeyDuzen(liste, 0);
    // This stretch stays the last item of the layout: it pushes short lists to the top,
    // kutuphaneDoldur inserts entries before it, and kutuphaneyiKur stops clearing when it alone
    // is left.
    kutuphaneDizisi_->addStretch(1);
    kaydirma->setWidget(liste);
    liste->setAutoFillBackground(false); // the scroll area turned it on
    kDizi->addWidget(kaydirma);
    kutuphaneKaydirma_ = kaydirma;
    // Scrolling is what asks for further batches; kutuphaneDoldur itself decides whether the view
    // is near enough to the end to make more.
    connect(kaydirma->verticalScrollBar(), &QScrollBar::valueChanged, this, [ben] {
        if (ben)
            ben->kutuphaneDoldur();
    });
    QLabel *not_ =
        dpxDuzEtiket(QStringLiteral("Bir maddeye tıklayınca metni sözleşmeye kopyalanır; kütüphane sonradan "
                                    "değişse bu sözleşme etkilenmez."),
                     kGovde);
    not_->setWordWrap(true);
    not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    kDizi->addWidget(not_);
    SzSorular *s = &akis_->sorular();
    auto *yonet = new DpxDugme({.etiket = QStringLiteral("Yönet"), .eylem = [s] {
                                    s->git(QStringLiteral("/teklif/madde-kutuphanesi"));
                                }});
    yonet->setObjectName(QStringLiteral("sz-yonet"));
    auto *kKart = new DpxKart(new DpxKartBasligi(Ikon{0xf02d}, QColor::fromRgba(Tema::birincil),
                                                 QStringLiteral("Madde Kütüphanesi"), {}, yonet),
                              kGovde);
    kKart->setObjectName(QStringLiteral("sz-kutuphane-karti"));
    sag_->addWidget(kKart);
    sag_->addStretch(1);

    icerik_ = w;
    // The new widgets are empty, so the traces of an earlier build must not match. If maddeIzi_
    // and kutuphaneIzi_ kept their old values, maddeleriKur and kutuphaneyiKur could take their
    // early return and leave the new cards blank.
    cizilenSurum_ = -1;
    maddeIzi_.clear();
    kutuphaneIzi_.clear();
    // The column choice needs the width of the content area, and this widget has not yet been
    // handed to the frame. Waiting one turn of the event loop lets the frame take it in first;
    // giving this as context drops the call if the screen is gone by then.
    QTimer::singleShot(0, this, [ben] {
        if (ben)
            ben->sutunlariAyarla();
    });
    return w;
}

// Makes the inputs and enters each text and date input in alanlar_ under its key, which is how
// formuGuncelle finds them later. Locks are not set here; they follow with the first
// formuGuncelle.
QWidget *SozlesmeDetayEkrani::formKartiKur() {
    auto *govde = new QWidget;
    auto *dizi = new QVBoxLayout(govde);
    dizi->setContentsMargins(0, 0, 0, 0); // the form frame gives the card's inner margins
    dizi->setSpacing(10);
    QPointer<SozlesmeDetayEkrani> ben = this;
    // Makes a one-line input bound to a key: it starts from d_ and reports typing to degerAyarla.
    // The key is copied into a QString at once, so the char pointer passed in is not needed after
    // the call.
    const auto tek = [this, ben](const char *anahtar, const QString &ipucu, bool sayisal = false) {
        const QString k = QLatin1String(anahtar);
        auto *g = new DpxGirdi(
            {.metin = d_.value(k), .ipucu = ipucu, .sayisal = sayisal, .degisti = [ben, k](const QString &t) {
                 if (ben)
                     ben->degerAyarla(k, t);
             }});
        g->setObjectName(QStringLiteral("sz-") + k);
        alanlar_.insert(k, g);
        return g;
    };
    const auto cok = [this, ben](const char *anahtar, const QString &ipucu) {
        const QString k = QLatin1String(anahtar);
        auto *g = new sz::CokSatir(d_.value(k), false, ipucu);
        g->setObjectName(QStringLiteral("sz-") + k);
        // The multi-line input reports through a signal that also fires when formuGuncelle sets
        // its text, so the flag is tested here before the value is written back. Capturing g is
        // sound because it is the sender, alive whenever its own signal arrives.
        connect(g, &QPlainTextEdit::textChanged, this, [ben, g, k] {
            if (ben && !ben->doldurulurken_)
                ben->degerAyarla(k, g->toPlainText());
        });
        alanlar_.insert(k, g);
        return g;
    };
    dizi->addWidget(new DpxAlan(QStringLiteral("Sözleşmenin Konusu"), false, cok("konu", {})));
    // Both parties get the same four inputs; only the key prefix and the heading differ.
    for (const auto &[on, baslik] : {std::pair{"taraf_a_", QStringLiteral("TARAF A — SATICI")},
                                     std::pair{"taraf_b_", QStringLiteral("TARAF B — ALICI")}}) {
        auto *kutu = new QWidget;
        kutu->setObjectName(QStringLiteral("sz-kutu-") + QLatin1String(on));
        kutu->setAttribute(Qt::WA_StyledBackground);
        kutu->setStyleSheet(QStringLiteral("QWidget#%1 { border: 1px solid %2; border-radius: 10px; }")
                                .arg(kutu->objectName(), Tema::stilRengi(Tema::Palet::gri200)));
        auto *k = dpxDikeyDuzen(kutu, 6, {10, 8, 10, 10});
        k->addWidget(kutuBasligi(baslik));
        const std::string o = on;
        static std::vector<std::string>
            anahtarlar; // keeps the key texts alive for the lambdas' char pointers
        // Joins prefix and ending into a full key: "taraf_a_" and "unvan" give "taraf_a_unvan",
        // which has to be one of metinAnahtarlari() or the value would not be loaded or saved. The
        // pointer returned is read before the next call adds to the vector, since growth may move
        // the texts.
        const auto ad = [&](const char *son) {
            anahtarlar.push_back(o + son);
            return anahtarlar.back().c_str();
        };
        k->addWidget(tek(ad("unvan"), QStringLiteral("Ünvan")));
        k->addWidget(tek(ad("vergi"), QStringLiteral("Vergi No / Dairesi")));
        k->addWidget(tek(ad("yetkili"), QStringLiteral("Yetkili")));
        k->addWidget(cok(ad("adres"), QStringLiteral("Adres")));
        dizi->addWidget(kutu);
    }
    // The keys used here are the short ones that degerAyarla and formuGuncelle treat apart, not
    // the server's "baslangic_tarih" and "bitis_tarih"; kayitGovdesi makes the change of name and
    // format.
    const auto tarih = [this, ben](const QString &k, const QString &deger) {
        auto *t = new sz::TarihGirdi(deger, false, QStringLiteral("sz-") + k);
        connect(t, &sz::TarihGirdi::degisti, this, [ben, k](const QString &m) {
            if (ben)
                ben->degerAyarla(k, m);
        });
        alanlar_.insert(k, t);
        return t;
    };
    dizi->addWidget(new DpxIkili(
        new DpxAlan(QStringLiteral("Başlangıç"), false, tarih(QStringLiteral("baslangic"), baslangic_)),
        new DpxAlan(QStringLiteral("Bitiş"), false, tarih(QStringLiteral("bitis"), bitis_))));
    dizi->addWidget(new DpxIkili(
        new DpxAlan(QStringLiteral("Süre (ay)"), false, tek("sure_ay", {}, true)),
        new DpxAlan(QStringLiteral("Fesih ihbarı (gün)"), false, tek("fesih_ihbar_gun", {}, true))));
    oto_ = new DpxOnayKutusu(otomatik_, QStringLiteral("Otomatik yenilensin"), {}, [ben](bool v) {
        if (!ben)
            return;
        // When editing is not allowed, the box is put back to the stored value and otomatik_ stays
        // as it was, so a click cannot leave the box showing something the form does not hold.
        if (!ben->duzenlenebilir()) {
            ben->oto_->setDeger(ben->otomatik_);
            return;
        }
        ben->otomatik_ = v;
        ben->form_->kirliAyarla(ben->formKirli());
    });
    oto_->setObjectName(QStringLiteral("sz-oto"));
    dizi->addWidget(new DpxIkili(
        new DpxAlan(QStringLiteral("Yenileme (ay)"), false, tek("yenileme_ay", {}, true)), oto_));
    dizi->addWidget(new DpxAlan(QStringLiteral("Yetkili Mahkeme"), false, tek("yetkili_mahkeme", {})));
    QList<DpxSecenek<QString>> imzalar;
    for (const auto &[kod, etiket] : imzaDurumlari())
        imzalar.append({kod, etiket});
    imzaSecici_ = new DpxSecici<QString>(imza_, imzalar, [ben](const QString &kod) {
        if (!ben)
            return;
        // An empty choice is stored as "imzasiz", so clearing the selector sends a code from
        // imzaDurumlari() rather than an empty text.
        ben->imza_ = kod.isEmpty() ? QStringLiteral("imzasiz") : kod;
        ben->form_->kirliAyarla(ben->formKirli());
    });
    imzaSecici_->setObjectName(QStringLiteral("sz-imza"));
    dizi->addWidget(new DpxAlan(QStringLiteral("İmza Durumu"), false, imzaSecici_));
    // The form frame gives the save row (the dirty mark, "Vazgeç", "Kaydet", Ctrl+S); it stands
    // in the card among the page's other cards, which scroll together.
    form_ = new DpxFormCercevesi({.ad = QStringLiteral("sz"),
                                  .kaydetEtiketi = QStringLiteral("Kaydet"),
                                  .escVazgecer = false,
                                  .kartIcinde = true});
    form_->sayfaEkle(govde, {.etiket = QStringLiteral("Taraflar ve Süre")});
    connect(form_, &DpxFormCercevesi::kaydetIstendi, this, [ben] {
        if (!ben)
            return;
        QCoro::Task<> is = ben->kaydet();
        Q_UNUSED(is);
    });
    connect(form_, &DpxFormCercevesi::vazgecildi, this, [ben] {
        if (!ben)
            return;
        QCoro::Task<> is = ben->vazgec();
        Q_UNUSED(is);
    });
    auto *kart = new DpxKart(new DpxKartBasligi(Ikon{0xf0c0}, QColor::fromRgba(Tema::birincil),
                                                QStringLiteral("Taraflar ve Süre")),
                             form_);
    kart->setObjectName(QStringLiteral("sz-form-karti"));
    return kart;
}

void SozlesmeDetayEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    sutunlariAyarla();
}

// Switches the cards between side by side and stacked by the width of the content area. It runs on
// each resize, so it returns at once when nothing would change.
void SozlesmeDetayEkrani::sutunlariAyarla() {
    if (!sutunlar_)
        return;
    const bool iki = cerceve_->icerikGenisligi() >= kIkiSutunGenisligi;
    // The direction is compared as well as the flag, because icerikKur makes a fresh layout that
    // starts stacked. With ikiSutun_ still true from the earlier layout, the flag alone would say
    // nothing had changed and the new cards would stay stacked in a wide window.
    if (iki == ikiSutun_ &&
        sutunlar_->direction() == (iki ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom))
        return;
    ikiSutun_ = iki;
    sutunlar_->setDirection(iki ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side, the columns share the width 5 to 7, so the left one gets about five twelfths.
    // On a switch back to stacked both factors drop to 0, as the same numbers would then divide
    // the height.
    sutunlar_->setStretch(0, iki ? 5 : 0);
    sutunlar_->setStretch(1, iki ? 7 : 0);
}

// Redraws everything from the current state. The top row and the amount card depend on the data
// alone and are tied to its version; the form, clauses and library also depend on rights, the busy
// state or the search, so they are visited on each call and do their own checks for what changed.
void SozlesmeDetayEkrani::ciz() {
    basligiKur();
    cerceve_->guncelle();
    if (!icerik_ || !akis_->veri())
        return;
    sutunlariAyarla();
    if (cizilenSurum_ != akis_->veriSurumu()) {
        cizilenSurum_ = akis_->veriSurumu();
        ustuKur();
        bedeliKur();
    }
    formuGuncelle();
    maddeleriKur();
    kutuphaneyiKur();
}

void SozlesmeDetayEkrani::basligiKur() {
    const std::optional<Json> &veri = akis_->veri();
    const Json belge = veri ? azAlan(*veri, "belge") : Json::object();
    const bool gonder = akis_->izin("send");
    // The trace holds all that the title bar depends on: whether data is loaded, the send right,
    // the title and the number. Title and number go in through one arg call, so a title that
    // happens to contain "%4" is not itself replaced.
    const QString iz = QStringLiteral("%1|%2|%3|%4")
                           .arg(bool(veri))
                           .arg(gonder)
                           .arg(metin(belge, "baslik"), metin(belge, "no"));
    if (cerceve_->baslik() && iz == baslikIzi_)
        return;
    baslikIzi_ = iz;
    SzSorular *s = &akis_->sorular();
    const qint64 id = id_;
    QList<QWidget *> eylemler;
    auto *geri = new DpxDugme({.etiket = QStringLiteral("Sözleşmeler"), .simge = Ikon{0xf060}, .eylem = [s] {
                                   s->git(QStringLiteral("/teklif/sozlesmeler"));
                               }});
    geri->setObjectName(QStringLiteral("sz-geri"));
    eylemler << geri;
    // Before the data arrives the bar offers only the way back. The other actions appear with the
    // contract, and the send button needs the "send" right too.
    if (veri) {
        auto *studyo =
            new DpxDugme({.etiket = QStringLiteral("Stüdyo"), .simge = Ikon{0xf53f}, .eylem = [s, id] {
                              s->siteyiAc(QStringLiteral("/teklif/tasarim?id=%1").arg(id));
                          }});
        studyo->setObjectName(QStringLiteral("sz-studyo"));
        QPointer<SozlesmeDetayEkrani> ben = this;
        auto *onizle =
            new DpxDugme({.etiket = QStringLiteral("Önizle"), .simge = Ikon{0xf06e}, .eylem = [ben] {
                              if (ben)
                                  ben->pdf();
                          }});
        onizle->setObjectName(QStringLiteral("sz-onizle"));
        eylemler << studyo << onizle;
        if (gonder) {
            auto *g = new DpxDugme({.etiket = QStringLiteral("Gönder"),
                                    .simge = Ikon{0xf1d8},
                                    .birincil = true,
                                    .eylem = [s, id] {
                                        s->git(QStringLiteral("/teklif/gonder?id=%1").arg(id));
                                    }});
            g->setObjectName(QStringLiteral("sz-d-gonder"));
            eylemler << g;
        }
    }
    const QString baslik = metin(belge, "baslik");
    cerceve_->basligiAyarla(
        new DpxModulBaslik({.simge = kSozlesme,
                            .baslik = baslik.isEmpty() ? QStringLiteral("Sözleşme") : baslik,
                            .altBaslik = metin(belge, "no"),
                            .eylemler = eylemler}));
}

// Needs loaded data and built content, which ciz has checked, as it dereferences both without a
// test.
void SozlesmeDetayEkrani::ustuKur() {
    const Json &veri = *akis_->veri();
    const Json &belge = azAlan(veri, "belge");
    // Only the direct children are taken, because the pills inside a row go away with that row; a
    // deep search would list them a second time.
    for (QWidget *c : ust_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        szKaldir(c);
    // The cast relies on icerikKur having given this widget a vertical layout through
    // dpxDikeyDuzen.
    auto *dizi = static_cast<QVBoxLayout *>(ust_->layout());
    auto *satir = new QWidget(ust_);
    auto *s = dpxYatayDuzen(satir, 6);
    auto *durum = new DpxPill(metin(belge, "durum"), sz::renk(metin(belge, "durum_renk")),
                              QColor::fromRgba(Tema::Palet::beyaz), {}, satir);
    durum->setObjectName(QStringLiteral("sz-durum"));
    s->addWidget(durum);
    if (kilit()) {
        auto *k = new DpxPill(QStringLiteral("Kilitli"), QColor::fromRgba(Tema::Palet::kirmizi600),
                              QColor::fromRgba(Tema::Palet::beyaz), Ikon{0xf023}, satir);
        k->setObjectName(QStringLiteral("sz-d-kilit"));
        s->addWidget(k);
    }
    s->addStretch(1);
    dizi->addWidget(satir);
    const Json &hazir = azAlan(veri, "hazir");
    // Only an exact true hides the warning; any other value of "ok" shows it, with the server's
    // message put before the fixed sentence.
    if (azAlan(hazir, "ok") != Json(true))
        dizi->addWidget(sz::uyari(metin(hazir, "mesaj") +
                                      QStringLiteral(" PDF üretimi bu maddeler onaylanana kadar engellenir."),
                                  true, QStringLiteral("sz-pdf-kapisi"), ust_));
}

// Brings the inputs in line with the members and the current rights. It runs after each keystroke
// as well as after loads, which is why texts are set only when they differ: setting the text of a
// multi-line edit again would move the cursor and clear its undo history.
void SozlesmeDetayEkrani::formuGuncelle() {
    const bool acik = duzenlenebilir();
    doldurulurken_ = true;
    for (auto it = alanlar_.cbegin(); it != alanlar_.cend(); ++it) {
        const QString &k = it.key();
        const QString deger = k == u"baslangic" ? baslangic_ : k == u"bitis" ? bitis_ : d_.value(k);
        // The map holds plain widgets of three kinds, each with its own setter and lock call, so
        // the kind is found by cast. An input of a new kind added to alanlar_ needs its own branch
        // here, or it would be neither filled nor locked.
        if (auto *g = qobject_cast<DpxGirdi *>(it.value())) {
            if (g->metin() != deger)
                g->setMetin(deger);
            g->setSaltOkunur(!acik);
        } else if (auto *c = qobject_cast<sz::CokSatir *>(it.value())) {
            if (c->toPlainText() != deger)
                c->setPlainText(deger);
            c->kilitAyarla(!acik);
        } else if (auto *t = qobject_cast<sz::TarihGirdi *>(it.value())) {
            if (t->metin() != deger)
                t->metinAyarla(deger);
            t->kilitAyarla(!acik);
        }
    }
    doldurulurken_ = false;
    oto_->setDeger(otomatik_);
    oto_->setEnabled(acik);
    imzaSecici_->setDeger(imza_);
    imzaSecici_->setEnabled(acik);
    // The two values are opposites when the frame is right, so equal values mean it must change:
    // editable true with read-only true turns read-only off, while editable false with read-only
    // true needs no call.
    if (form_->saltOkunur() == acik)
        form_->saltOkunurAyarla(!acik);
    form_->mesgulAyarla(akis_->mesgul());
    // Set last, when the fields and members agree again, so that the unsaved mark follows from the
    // final values.
    form_->kirliAyarla(formKirli());
}

// Replaces the amount card with one row for each entry in "bedel", named by its currency. With no
// entries there is no card, and the item count is left out with it.
void SozlesmeDetayEkrani::bedeliKur() {
    szKaldir(bedel_);
    // Cleared before the early return below, so a contract without amounts does not leave a
    // pointer to the removed card for the next call.
    bedel_ = nullptr;
    const Json &veri = *akis_->veri();
    const QList<Json> bedel = azL(azAlan(veri, "bedel"));
    if (bedel.isEmpty())
        return;
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 6, {14, 10, 14, 14});
    for (const Json &b : bedel) {
        auto *satir = new QHBoxLayout;
        satir->addWidget(dpxDuzEtiket(QStringLiteral("Genel Toplam (") + metin(b, "para") + u')'));
        satir->addStretch(1);
        QLabel *t = dpxDuzEtiket(sz::bedelMetni(azD(azAlan(b, "toplam"))));
        t->setObjectName(QStringLiteral("sz-bedel-") + metin(b, "para"));
        t->setFont(dpxYazi(13, QFont::Bold));
        satir->addWidget(t);
        dizi->addLayout(satir);
    }
    QLabel *adet = dpxDuzEtiket(QStringLiteral("%1 kalem").arg(azI(azAlan(veri, "kalem_sayisi"))));
    adet->setObjectName(QStringLiteral("sz-kalem-sayisi"));
    adet->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    dizi->addWidget(adet);
    auto *kart = new DpxKart(
        new DpxKartBasligi(Ikon{0xf3d1}, QColor::fromRgba(Tema::birincil), QStringLiteral("Sözleşme Bedeli")),
        govde);
    kart->setObjectName(QStringLiteral("sz-bedel-karti"));
    bedel_ = kart;
    bedelYeri_->layout()->addWidget(kart);
}

// Chooses the cheapest of three ways: same clauses in the same order only update the busy state,
// the same clauses in another order are moved, and anything else rebuilds the list. maddeIzi_
// records whether the cards were built editable ("a") or closed ("k"); the empty value left by
// icerikKur matches neither and so forces a full build.
void SozlesmeDetayEkrani::maddeleriKur() {
    const QList<Json> maddeler = azL(azAlan(*akis_->veri(), "maddeler"));
    const bool acik = duzenlenebilir();
    const Json &ham = azAlan(*akis_->veri(), "maddeler");
    maddeEkleDugmesi_->setVisible(acik);
    maddeEkleDugmesi_->setEnabled(!akis_->mesgul());
    // A write starting or ending only disables or enables the buttons, and a reload that brings
    // the clauses as shown (the order just sent) leaves the cards as they are.
    if (maddeIzi_ == (acik ? u"a" : u"k") && ham == maddeVerisi_) {
        maddeler_->mesgulAyarla(akis_->mesgul());
        return;
    }
    // A move brings the same clauses in another order: the cards change places.
    if (maddeIzi_ == (acik ? u"a" : u"k") && maddeler_->yenidenSirala(maddeler)) {
        // The stored copy has to follow the new order. Otherwise the reload that brings this same
        // order back would not match the first test.
        maddeVerisi_ = ham;
        maddeler_->mesgulAyarla(akis_->mesgul());
        return;
    }
    maddeIzi_ = acik ? QStringLiteral("a") : QStringLiteral("k");
    maddeVerisi_ = ham;
    maddeBos_->setVisible(maddeler.isEmpty());
    QPointer<SozlesmeDetayEkrani> ben = this;
    // Turns a member coroutine into a card handler that first checks the screen still exists. The
    // member takes its Json by value, so the clause is copied into the coroutine and stays valid
    // even if the cards are rebuilt while a question is open.
    const auto calistir = [ben](auto uye) {
        return [ben, uye](const Json &m) {
            if (!ben)
                return;
            QCoro::Task<> is = ((*ben).*uye)(m);
            Q_UNUSED(is);
        };
    };
    maddeler_->ayarla(maddeler, acik, akis_->mesgul(),
                      {.tasi =
                           [ben](int from, int to) {
                               if (ben)
                                   ben->tasi(from, to);
                           },
                       .onayla = calistir(&SozlesmeDetayEkrani::maddeOnayla),
                       .duzenle = calistir(&SozlesmeDetayEkrani::maddeDuzenle),
                       .sil = calistir(&SozlesmeDetayEkrani::maddeSil)});
}

// Matches the trimmed, lowercased search against title and category joined by a space; the summary
// is not searched. With title "Gizlilik" and category "Genel", the search "lik gen" matches
// because the text is tested as one string. An empty or blank search accepts every entry.
bool SozlesmeDetayEkrani::kutuphaneEslesir(const Json &oge, const QString &arama) {
    const QString a = sz::kucult(arama.trimmed());
    if (a.isEmpty())
        return true;
    return sz::kucult(metin(oge, "baslik") + u' ' + metin(oge, "kategori")).contains(a);
}

QList<Json> SozlesmeDetayEkrani::gorunenKutuphane() const {
    QList<Json> l;
    if (!akis_->veri())
        return l;
    for (const Json &o : azL(azAlan(*akis_->veri(), "kutuphane")))
        if (kutuphaneEslesir(o, arama_))
            l << o;
    return l;
}

// The search is kept even when there is nothing to redraw yet; the next kutuphaneyiKur uses it.
// The test is needed because that method reads the data and the list layout directly.
void SozlesmeDetayEkrani::kutuphaneAramaAyarla(const QString &metin) {
    arama_ = metin;
    if (akis_->veri() && icerik_)
        kutuphaneyiKur();
}

void SozlesmeDetayEkrani::kutuphaneyiKur() {
    // Made again only when the entries, the search or the right changed: a reload after a clause
    // write brings the same library.
    const bool duzenle = akis_->izin("edit");
    const Json &kutuphane = azAlan(*akis_->veri(), "kutuphane");
    const QString iz = QStringLiteral("%1|%2").arg(duzenle).arg(arama_);
    if (iz == kutuphaneIzi_ && kutuphane == kutuphaneVerisi_)
        return;
    kutuphaneIzi_ = iz;
    kutuphaneVerisi_ = kutuphane;
    // Stops at one item to keep the closing stretch. takeAt hands over the layout item without
    // deleting it or its widget, so both are dealt with here.
    while (kutuphaneDizisi_->count() > 1) {
        QLayoutItem *o = kutuphaneDizisi_->takeAt(0);
        szKaldir(o->widget());
        delete o;
    }
    kutuphaneGorunen_ = gorunenKutuphane();
    // Back to zero before the call, so that kutuphaneDoldur treats the next batch as the first and
    // makes it whatever the scroll position is.
    kutuphaneKurulan_ = 0;
    kutuphaneDoldur();
}

// kutuphaneKurulan_ counts the entries already made and is also the index of the next one. With 45
// matches the batches end at 20, 40 and 45, after which the first test returns at once.
void SozlesmeDetayEkrani::kutuphaneDoldur() {
    // A batch at a time, as the box's view nears the end of the entries made: a library of
    // thousands makes no widget for entries far below.
    if (kutuphaneKurulan_ >= kutuphaneGorunen_.size())
        return;
    if (kutuphaneKurulan_ > 0 && kutuphaneKaydirma_) {
        const QScrollBar *c = kutuphaneKaydirma_->verticalScrollBar();
        // More is made once the view is within two view heights of the end. With a view of 280 px
        // and a maximum of 1000, the limit is 1000 - 560 = 440: a scroll value of 439 does
        // nothing, 440 adds the next batch.
        if (c->value() < c->maximum() - 2 * kutuphaneKaydirma_->viewport()->height())
            return;
    }
    const bool duzenle = akis_->izin("edit");
    QPointer<SozlesmeDetayEkrani> ben = this;
    // The first batch fills the box (280 px) twice over.
    const int bitis = std::min<int>(int(kutuphaneGorunen_.size()), kutuphaneKurulan_ + 20);
    const DpxTopluKurulum toplu(kutuphaneKaydirma_ ? kutuphaneKaydirma_->widget() : nullptr);
    for (; kutuphaneKurulan_ < bitis; ++kutuphaneKurulan_) {
        const Json &o = kutuphaneGorunen_.at(kutuphaneKurulan_);
        std::function<void()> tik;
        // Only with the edit right, and not while a write runs; the lock is looked at after.
        if (duzenle)
            tik = [ben, o] {
                if (!ben || ben->akis_->mesgul())
                    return;
                QCoro::Task<> is = ben->kutuphanedenEkle(o);
                Q_UNUSED(is);
            };
        // Inserting at the running count puts the entry after those already made and before the
        // stretch, which keeps the order of the filtered list.
        kutuphaneDizisi_->insertWidget(kutuphaneKurulan_, new KutuphaneOgesi(o, std::move(tik)));
    }
}

// Answers false before the first fill and whenever the contract cannot be edited, so the leave
// question does not come up for a form the user could not have saved.
bool SozlesmeDetayEkrani::formKirli() const {
    return doldu_ && duzenlenebilir() && kayitGovdesi() != dolan_;
}

// Builds the full save body from the members and doubles as the yardstick for changes. Texts are
// trimmed, so turning "ABC" into "ABC " does not count as an edit.
Json SozlesmeDetayEkrani::kayitGovdesi() const {
    Json g = kimlik();
    for (const char *k : metinAnahtarlari())
        g[k] = d_.value(QLatin1String(k)).trimmed().toStdString();
    // A date that isoTarih cannot read goes in as an empty text here. kaydet tests both dates
    // itself before it uses this body, so such a value is not sent.
    g["baslangic_tarih"] = sz::isoTarih(baslangic_).value_or(QString()).toStdString();
    g["bitis_tarih"] = sz::isoTarih(bitis_).value_or(QString()).toStdString();
    g["otomatik_yenileme"] = otomatik_;
    g["imza_durumu"] = imza_.toStdString();
    return g;
}

// Takes its arguments by value so that they live in the coroutine's own frame, independent of the
// lambda that started it and of the screen, which may be closed before the answer comes.
QCoro::Task<QString> SozlesmeDetayEkrani::kaydetYaz(QPointer<SozlesmeDetayEkrani> ben, TeklifIstemci *istemci,
                                                    Json govde) {
    const QString mesaj =
        co_await SzAkis::postMesaji(istemci, QStringLiteral("/teklif-ek/sozlesme/kaydet"), std::move(govde));
    // The reload that follows fills the form with what the server stored.
    if (ben)
        ben->doldu_ = false;
    co_return mesaj;
}

// Checks dates first, then the numbers, and stops at the first problem with a message; nothing is
// sent until all of them pass.
QCoro::Task<> SozlesmeDetayEkrani::kaydet() {
    if (!duzenlenebilir() || akis_->mesgul())
        co_return;
    QPointer<SozlesmeDetayEkrani> ben = this;
    // The callable is copied into the coroutine's frame, so it does not depend on the screen while
    // the message is open.
    auto uyar = akis_->sorular().hata;
    if (!sz::isoTarih(baslangic_) || !sz::isoTarih(bitis_)) {
        co_await uyar(this, QStringLiteral("Tarih geçersiz"), QStringLiteral("GG.AA.YYYY biçiminde yazın."));
        co_return;
    }
    static const std::array<std::tuple<const char *, const char *, int>, 3> kSayilar{
        std::tuple{"sure_ay", "Süre (ay)", 600}, std::tuple{"fesih_ihbar_gun", "Fesih ihbarı (gün)", 365},
        std::tuple{"yenileme_ay", "Yenileme (ay)", 120}};
    // The number beside each key is its upper limit and is also put in the message: a refused
    // "sure_ay" gives the title "Süre (ay) geçersiz" and the text "0 ile 600 arasında olmalı."
    for (const auto &[k, etiket, sinir] : kSayilar)
        if (!sz::sayiGecerli(d_.value(QLatin1String(k)), sinir)) {
            const QString baslik = QString::fromUtf8(etiket) + QStringLiteral(" geçersiz");
            const QString detay = QStringLiteral("0 ile %1 arasında olmalı.").arg(sinir);
            co_await uyar(this, baslik, detay);
            co_return;
        }
    if (!ben)
        co_return;
    TeklifIstemci *istemci = &akis_->istemci();
    // The body is fixed here, before the write is handed over, so typing while the request runs
    // does not alter what is sent.
    const Json govde = kayitGovdesi();
    SzAkis::Yazma yazma = [ben, istemci, govde]() {
        return kaydetYaz(ben, istemci, govde);
    };
    co_await akis_->calistir(std::move(yazma));
}

// Drops the edits without asking the server: the form is filled again from the data akis_ already
// holds.
QCoro::Task<> SozlesmeDetayEkrani::vazgec() {
    if (!formKirli() || akis_->mesgul() || !akis_->veri())
        co_return;
    QPointer<SozlesmeDetayEkrani> ben = this;
    auto onay = akis_->sorular().onay;
    const QStringList bos;
    const bool tamam =
        co_await onay(this, QStringLiteral("Değişiklikler bırakılsın mı?"), QStringLiteral("Bırak"),
                      QStringLiteral("Taraflar ve süre, sözleşmede kayıtlı hâline döner."), bos, true);
    // The question may stay open for long, so the state is tested again after it. ben comes first,
    // since akis_ is a member and must not be read once the screen is gone.
    if (!ben || !tamam || !akis_->veri())
        co_return;
    // Without this, yuklendi would take the form as already filled and return before restoring
    // anything. formuGuncelle then carries the restored members into the inputs.
    doldu_ = false;
    yuklendi(*akis_->veri());
    formuGuncelle();
}

// Opens the window for a new clause. The window gets both a plain save callback and the creating
// flow, and a copy of the flow is kept here so that its stage can be read after the window has
// closed.
QCoro::Task<> SozlesmeDetayEkrani::maddeEkle() {
    if (!duzenlenebilir() || akis_->mesgul())
        co_return;
    SzSorular *s = &akis_->sorular();
    QPointer<SozlesmeDetayEkrani> ben = this;
    const Json kimlik = this->kimlik();
    // A new clause writes on its creating flow itself: read back from the contract before a second
    // send, the window held under the band while its outcome is open.
    const TanimOlusturma olusturma = maddeOlusturmasi(oturum_, id_);
    SzAkis::Pencere pencere = [ben, s, kimlik,
                               olusturma](SzAkis::Kayit kaydet) -> QCoro::Task<std::optional<QString>> {
        return maddePenceresiAc(
            QPointer<QWidget>(ben.data()), s, QStringLiteral("Madde Ekle"), {}, {},
            [kaydet, kimlik](QString baslik, QString icerik) {
                Json g = kimlik;
                g["baslik"] = baslik.toStdString();
                g["icerik"] = icerik.toStdString();
                return kaydet(QStringLiteral("/teklif-ek/sozlesme/madde/ekle"), g);
            },
            olusturma, kimlik);
    };
    const QString niyetsiz;
    co_await akis_->pencereAc(std::move(pencere), niyetsiz);
    // Closed while its outcome is open: the contract shows whether the clause was saved.
    if (ben && olusturma.akis && olusturma.akis->asama() == YazmaAsamasi::belirsiz)
        co_await ben->akis_->tazeOku();
}

// Differs from adding in that the body carries the clause's id and the window opens with its
// present title and text. Both texts are read before the window opens, so it shows the clause as
// it was when the button was pressed.
QCoro::Task<> SozlesmeDetayEkrani::maddeDuzenle(Json madde) {
    if (!duzenlenebilir() || akis_->mesgul())
        co_return;
    SzSorular *s = &akis_->sorular();
    QPointer<SozlesmeDetayEkrani> ben = this;
    Json kimlik = this->kimlik();
    kimlik["madde_id"] = azI(azAlan(madde, "id"));
    const QString baslik = metin(madde, "baslik"), icerik = metin(madde, "icerik");
    SzAkis::Pencere pencere = [ben, s, kimlik, baslik,
                               icerik](SzAkis::Kayit kaydet) -> QCoro::Task<std::optional<QString>> {
        return maddePenceresiAc(QPointer<QWidget>(ben.data()), s, QStringLiteral("Maddeyi Düzenle"), baslik,
                                icerik, [kaydet, kimlik](QString b, QString i) {
                                    Json g = kimlik;
                                    g["baslik"] = b.toStdString();
                                    g["icerik"] = i.toStdString();
                                    return kaydet(QStringLiteral("/teklif-ek/sozlesme/madde/guncelle"), g);
                                });
    };
    co_await akis_->pencereAc(std::move(pencere));
}

QCoro::Task<> SozlesmeDetayEkrani::maddeSil(Json madde) {
    if (!duzenlenebilir() || akis_->mesgul())
        co_return;
    QPointer<SozlesmeDetayEkrani> ben = this;
    auto onay = akis_->sorular().onay;
    const QString baslik = metin(madde, "baslik");
    const QStringList bos;
    const bool tamam =
        co_await onay(this, QStringLiteral("Madde silinsin mi?"), QStringLiteral("Sil"), baslik, bos, true);
    if (!ben || !tamam)
        co_return;
    // The id is read from the coroutine's own copy of the clause, so it is still the one the user
    // confirmed even if the list was reloaded during the question.
    const qint64 maddeId = azI(azAlan(madde, "id"));
    Json g = kimlik();
    g["madde_id"] = maddeId;
    co_await akis_->sil(QStringLiteral("/teklif-ek/sozlesme/madde/sil"), std::move(g),
                        QString::number(maddeId));
}

QCoro::Task<> SozlesmeDetayEkrani::maddeOnayla(Json madde) {
    if (!duzenlenebilir() || akis_->mesgul())
        co_return;
    QPointer<SozlesmeDetayEkrani> ben = this;
    auto onay = akis_->sorular().onay;
    // The title line is left out for a clause without one, so the list does not show a bare
    // "Madde: ".
    QStringList maddeler;
    const QString baslik = metin(madde, "baslik");
    if (!baslik.isEmpty())
        maddeler << QStringLiteral("Madde: ") + baslik;
    maddeler << QStringLiteral("Onaysız madde kalmadığında sözleşmenin PDF üretimi ve gönderimi açılır.");
    const bool tamam =
        co_await onay(this, QStringLiteral("Hukuki onay verilsin mi?"), QStringLiteral("Onaylıyorum"),
                      QStringLiteral("Bu maddeyi gözden geçirdiğinizi ve onayladığınızı bildiriyorsunuz."),
                      maddeler, false);
    if (!ben || !tamam)
        co_return;
    TeklifIstemci *istemci = &akis_->istemci();
    Json g = kimlik();
    g["madde_id"] = azI(azAlan(madde, "id"));
    // The approval is sent as an explicit field, and this line is reached only after the user has
    // confirmed.
    g["onay"] = true;
    SzAkis::Yazma yazma = [istemci, g]() {
        return SzAkis::postMesaji(istemci, QStringLiteral("/teklif-ek/sozlesme/madde/onayla"), g);
    };
    co_await akis_->calistir(std::move(yazma));
}

// Both positions count in the shown list, and the target is the place the clause has after the
// move. Moving 0 to 2 in A, B, C, D takes A out, leaving B, C, D, and puts it in at 2, which gives
// B, C, A, D.
void SozlesmeDetayEkrani::tasi(int from, int to) {
    if (akis_->mesgul() || !akis_->veri())
        return;
    QList<Json> l = azL(azAlan(*akis_->veri(), "maddeler"));
    // Drops a move to the same place and positions outside the list, since takeAt needs a valid
    // index.
    if (to == from || from < 0 || from >= l.size() || to < 0 || to >= l.size())
        return;
    const Json m = l.takeAt(from);
    l.insert(to, m);
    QCoro::Task<> is = sirala(std::move(l));
    Q_UNUSED(is);
}

// Works on a copy of the whole data because the clauses are replaced inside it and handed back
// through veriAyarla. The server gets only the ids in their new order: clauses 7, 3 and 5 are sent
// as "sira" [7, 3, 5].
QCoro::Task<> SozlesmeDetayEkrani::sirala(QList<Json> maddeler) {
    if (akis_->mesgul() || !akis_->veri())
        co_return;
    // The new order shows at once; the reload after the answer brings the server's.
    Json kopya = *akis_->veri();
    Json liste = Json::array();
    Json sira = Json::array();
    for (const Json &m : maddeler) {
        liste.push_back(m);
        sira.push_back(azI(azAlan(m, "id")));
    }
    kopya["maddeler"] = liste;
    akis_->veriAyarla(std::move(kopya));
    TeklifIstemci *istemci = &akis_->istemci();
    Json g = kimlik();
    g["sira"] = sira;
    SzAkis::Yazma yazma = [istemci, g]() {
        return SzAkis::postMesaji(istemci, QStringLiteral("/teklif-ek/sozlesme/madde/sirala"), g);
    };
    co_await akis_->calistir(std::move(yazma));
}

// Tests the edit right and the lock separately instead of calling duzenlenebilir(), so that a
// click on a locked contract gets an explanation and not silence.
QCoro::Task<> SozlesmeDetayEkrani::kutuphanedenEkle(Json oge) {
    if (!akis_->izin("edit") || akis_->mesgul())
        co_return;
    QPointer<SozlesmeDetayEkrani> ben = this;
    if (kilit()) {
        auto uyar = akis_->sorular().hata;
        co_await uyar(this, QStringLiteral("Gönderilmiş sözleşme kilitlidir."), QString());
        co_return;
    }
    auto onay = akis_->sorular().onay;
    const QString metin_ =
        u'"' + metin(oge, "baslik") + QStringLiteral("\" maddesinin metni sözleşmeye kopyalanır.");
    const QStringList bos;
    const bool tamam = co_await onay(this, QStringLiteral("Madde sözleşmeye eklensin mi?"),
                                     QStringLiteral("Ekle"), metin_, bos, false);
    if (!ben || !tamam)
        co_return;
    const qint64 kid = azI(azAlan(oge, "id"));
    Json g = kimlik();
    g["kutuphane_id"] = kid;
    SzYazmalar *y = &szYazmalar(oturum_);
    // The intent is made from the contract's id and the entry's id, "kutuphane:5" for entry 5, so
    // adding the same entry to the same contract again passes the same values to maddeNiyeti.
    const QString niyet = SzYazmalar::maddeNiyeti(id_, QStringLiteral("kutuphane:%1").arg(kid));
    SzAkis::Yazma yazma = [y, niyet, g]() {
        return SzYazmalar::mesajla(y, niyet, QStringLiteral("/teklif-ek/sozlesme/madde/kutuphaneden"), g);
    };
    co_await akis_->calistir(std::move(yazma));
}

// Does nothing until the contract is loaded, because the file name needs its number and revision.
// The window title uses the number alone.
void SozlesmeDetayEkrani::pdf() {
    if (!akis_->veri())
        return;
    const Json &belge = azAlan(*akis_->veri(), "belge");
    akis_->sorular().pdf(this, tklPdfAdi(metin(belge, "no"), azI(azAlan(belge, "revizyon"))),
                         metin(belge, "no") + QStringLiteral(" — PDF"), id_);
}

} // namespace tarvix
