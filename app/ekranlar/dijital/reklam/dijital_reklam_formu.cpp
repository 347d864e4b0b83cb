/*
 * Builds the campaign form's fields from a state object, keeps that state in step with the widgets
 * and starts the save. Choices, dates and check boxes write into d_ as they change, while typed
 * texts stay in their inputs until oku() copies them in, so code that needs current text calls
 * oku() or okunan() first. ilk_ keeps the state as it was opened, and kirli() compares against it.
 * Each number field also refreshes the cost-per-click link, and kaydet() checks the state, freezes
 * the request body and passes it to the write flow, whose outcome comes back through
 * sonucuUygula().
 */
#include "app/ekranlar/dijital/reklam/dijital_reklam_formu.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_form_acici.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_secenekler.h"
#include "app/ekranlar/dijital/dj_tutar.h"
#include "app/ekranlar/dijital/odeme/dj_odeme_formu_durumu.h"
#include "app/ekranlar/dijital/odeme/dj_tarih_kutusu.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"

#include <nlohmann/json.hpp>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = YazmaAkisi<DjKayit, DjHata>;
using Bagi = BelirsizBantBagi<DjKayit, DjHata>;

// The widgets share the width equally and hang from the top, so a field with an extra line below
// it does not shift its neighbours.
QWidget *yanYana(QList<QWidget *> l) {
    auto *w = new QWidget;
    auto *s = dpxYatayDuzen(w, 12);
    for (QWidget *a : l)
        s->addWidget(a, 1, Qt::AlignTop);
    return w;
}

// A section's title in bold with a thin rule after it.
QWidget *bolum(const QString &baslik) {
    auto *w = new QWidget;
    auto *s = dpxYatayDuzen(w, 10, {0, 6, 0, 0});
    auto *l = new QLabel(baslik, w);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri800)));
    s->addWidget(l);
    auto *cizgi = new QFrame(w);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::kartKenari)));
    s->addWidget(cizgi, 1);
    return w;
}

} // namespace

DijitalReklamFormu::DijitalReklamFormu(Kapsayici &oturum, DjReklamFormuDurumu durum, Akis &akis, QWidget *ust)
    : DjKayitFormu(oturum, akis, ust), d_(std::move(durum)) {
    setObjectName(QStringLiteral("djReklamFormu"));
    // Taken before the widgets exist, so opening the form and changing nothing leaves it equal to
    // d_.
    ilk_ = d_;
    // The callbacks below hold this guarded pointer rather than a bare this, so one that fires
    // after the form is gone does nothing.
    const QPointer<DijitalReklamFormu> ben(this);
    QVBoxLayout *dikey = bantliGovde();

    if (d_.platformYok()) {
        auto *uyari = new QLabel(QStringLiteral("Firmada aktif platform yok."), this);
        uyari->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
        dikey->addWidget(uyari);
    }

    // The selectors write their choice straight into d_; okunan() starts from d_ and so carries it
    // along without asking the widget.
    auto *musteri =
        new DpxSecici<qint64>(d_.cariId, djSecenekler(d_.musteriSecenekleri()), [ben](const qint64 &id) {
            if (ben)
                ben->d_.cariId = id;
        });
    musteri->setObjectName(QStringLiteral("musteri"));
    auto *platform =
        new DpxSecici<qint64>(d_.platformId, djSecenekler(d_.platformSecenekleri()), [ben](const qint64 &id) {
            if (ben)
                ben->d_.platformId = id;
        });
    platform->setObjectName(QStringLiteral("platform"));
    dikey->addWidget(yanYana({alan("cari_id", new DpxAlan(QStringLiteral("Müşteri"), true, musteri)),
                              alan("platform_id", new DpxAlan(QStringLiteral("Platform"), true, platform))}));

    // A new campaign puts the cursor in the name at once; an edit leaves the focus alone.
    ad_ = new DpxGirdi({.metin = d_.ad,
                        .ipucu = QStringLiteral("Örn: Eylül yeniden hedefleme"),
                        .otomatikOdak = d_.yeniMi()});
    ad_->setObjectName(QStringLiteral("kampanyaAdi"));
    dikey->addWidget(alan("kampanya_adi", new DpxAlan(QStringLiteral("Kampanya adı"), true, ad_)));

    auto *hedef =
        new DpxSecici<QString>(d_.hedef, djSecenekler(d_.hedefSecenekleri()), [ben](const QString &k) {
            if (ben)
                ben->d_.hedef = k;
        });
    hedef->setObjectName(QStringLiteral("hedef"));
    auto *durumSecici =
        new DpxSecici<QString>(d_.durum, djSecenekler(d_.durumSecenekleri()), [ben](const QString &k) {
            if (ben)
                ben->d_.durum = k;
        });
    durumSecici->setObjectName(QStringLiteral("durum"));
    dikey->addWidget(yanYana({new DpxAlan(QStringLiteral("Hedef"), false, hedef),
                              new DpxAlan(QStringLiteral("Durum"), false, durumSecici)}));

    // Both boxes receive the addresses of both dates inside d_. oku() assigns d_ as a whole, which
    // changes the values but not their addresses, so d_ must stay a plain member and not become
    // something that is reallocated.
    baslangic_ = aralikKutusu(&d_.baslangic, &d_.bitis, false, false);
    bitis_ = aralikKutusu(&d_.baslangic, &d_.bitis, true, true);
    dikey->addWidget(
        yanYana({alan("baslangic_tarihi", new DpxAlan(QStringLiteral("Başlangıç tarihi"), true, baslangic_)),
                 alan("bitis_tarihi", new DpxAlan(QStringLiteral("Bitiş tarihi"), false, bitis_,
                                                  QStringLiteral("Boş = süresiz")))}));

    // An amount or count field, with what will be stored beside it as it is typed.
    const auto sayiAlani = [&](QString DjReklamFormuDurumu::*uye, const char *anahtar, const char *etiket,
                               bool tutar) {
        // The member pointer says which text of the state this input edits, here for the starting
        // value and later for reading it back.
        auto *g = new DpxGirdi({.metin = d_.*uye, .ipucu = QStringLiteral("0"), .sayisal = true});
        g->setObjectName(QString::fromLatin1(anahtar));
        // Being in this list is what makes a number field count: okunan() reads it, kirli()
        // compares it and tikUygula() finds its target here. A field left out would be shown but
        // not saved.
        girdiler_.append({uye, g});
        auto *a = alan(anahtar, new DpxAlan(QString::fromUtf8(etiket), false, g));
        dpxSayiSatiriKoy(a, g, tutar ? djTutarKurali() : djAdetKurali());
        // Any number field may trigger this; tikCiz() returns early when the computed value stays
        // the same, so typing impressions does not rebuild the link.
        g->setDegisti([ben](const QString &) {
            if (ben)
                ben->tikCiz();
        });
        return a;
    };
    dikey->addWidget(bolum(QStringLiteral("Bütçe")));
    dikey->addWidget(
        yanYana({sayiAlani(&DjReklamFormuDurumu::butce, "reklam_butcesi", "Reklam bütçesi (₺)", true),
                 sayiAlani(&DjReklamFormuDurumu::yonetim, "yonetim_ucreti", "Yönetim ücreti (₺)", true)}));
    dikey->addWidget(
        yanYana({sayiAlani(&DjReklamFormuDurumu::harcanan, "harcanan_butce", "Harcanan bütçe (₺)", true),
                 sayiAlani(&DjReklamFormuDurumu::ortTik, "ort_tiklama_maliyeti", "Ort. tıklama maliyeti (₺)",
                           true)}));
    // The stretch comes first, so the link that tikCiz() adds later sits at the right end.
    tikYeri_ = new QHBoxLayout;
    tikYeri_->addStretch(1);
    dikey->addLayout(tikYeri_);
    dikey->addWidget(bolum(QStringLiteral("Performans")));
    dikey->addWidget(yanYana({sayiAlani(&DjReklamFormuDurumu::tiklama, "tiklama", "Tıklama", false),
                              sayiAlani(&DjReklamFormuDurumu::gosterim, "gosterim", "Gösterim", false),
                              sayiAlani(&DjReklamFormuDurumu::donusum, "donusum", "Dönüşüm", false)}));
    dikey->addWidget(bolum(QStringLiteral("Tahsilat")));
    auto *kutular = new QHBoxLayout;
    const std::pair<const char *, bool DjReklamFormuDurumu::*> bayraklar[] = {
        {"Yönetim ücreti ödendi", &DjReklamFormuDurumu::odemeAlindi},
        {"Reklam bütçesi tahsil edildi", &DjReklamFormuDurumu::butceTahsil}};
    // The member pointer is copied into u for each box, so the callback stays valid after the loop
    // and its table are gone.
    for (const auto &[etiket, uye] : bayraklar)
        kutular->addWidget(
            new DpxOnayKutusu(d_.*uye, QString::fromUtf8(etiket), QString(), [ben, u = uye](bool v) {
                if (ben)
                    ben->d_.*u = v;
            }));
    kutular->addStretch(1);
    dikey->addLayout(kutular);

    notlar_ = new QPlainTextEdit(d_.notlar, this);
    notlar_->setPlaceholderText(QStringLiteral("Kampanyayla ilgili notlar…"));
    notlar_->setObjectName(QStringLiteral("notlar"));
    // The notes grow between two and six text lines, with 14 px on top: at a line height of 16 px
    // that is 46 to 110 px.
    const int satir = notlar_->fontMetrics().lineSpacing();
    notlar_->setMinimumHeight(2 * satir + 14);
    notlar_->setMaximumHeight(6 * satir + 14);
    dikey->addWidget(new DpxAlan(QStringLiteral("Notlar"), false, notlar_));

    // This comes after all fields are made: ciz() uses the date boxes, and tikCiz() reads the
    // name, the numbers and the notes through oku().
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &DijitalReklamFormu::ciz);
    ciz();
    tikCiz();
}

DijitalReklamFormu::~DijitalReklamFormu() = default;

// Lays the typed texts over a copy of d_, so kirli() can ask what the form holds without changing
// it.
DjReklamFormuDurumu DijitalReklamFormu::okunan() const {
    DjReklamFormuDurumu d = d_;
    d.ad = ad_->metin();
    for (const auto &[uye, g] : girdiler_)
        d.*uye = g->metin();
    d.notlar = notlar_->toPlainText();
    return d;
}

void DijitalReklamFormu::oku() {
    d_ = okunan();
}

// Texts are compared trimmed, so a stray space at the end is no change. Numbers are compared as
// text too: "100" typed over "100,00" counts as a change although the amount is equal.
bool DijitalReklamFormu::kirli() const {
    const DjReklamFormuDurumu d = okunan();
    if (d.ad.trimmed() != ilk_.ad.trimmed() || d.notlar.trimmed() != ilk_.notlar.trimmed())
        return true;
    for (const auto &[uye, g] : girdiler_)
        if ((d.*uye).trimmed() != (ilk_.*uye).trimmed())
            return true;
    return d.cariId != ilk_.cariId || d.platformId != ilk_.platformId || d.hedef != ilk_.hedef ||
           d.durum != ilk_.durum || d.baslangic != ilk_.baslangic || d.bitis != ilk_.bitis ||
           d.odemeAlindi != ilk_.odemeAlindi || d.butceTahsil != ilk_.butceTahsil;
}

QString DijitalReklamFormu::tikBaglantisi() const {
    return tik_ ? tikMetni_ : QString();
}

// Shows, replaces or removes the link to match the current numbers, and calls oku() itself so that
// the calculation sees what was just typed.
void DijitalReklamFormu::tikCiz() {
    oku();
    const std::optional<double> v = d_.hesaplananTik();
    const QString metin =
        v ? QStringLiteral("Harcanan ÷ tıklama = ") + tl(*v) + QStringLiteral(" · uygula") : QString();
    // Both the text and the link's presence must match to skip the rebuild. On the first call
    // without a value the text is empty and there is no link, so nothing happens.
    if (metin == tikMetni_ && (tik_ != nullptr) == v.has_value())
        return;
    if (tik_) {
        // Deletion waits for the event loop, so the link is not destroyed while a handler of its
        // own is still running.
        tik_->deleteLater();
        tik_ = nullptr;
    }
    tikMetni_ = metin;
    if (!v)
        return;
    const QPointer<DijitalReklamFormu> ben(this);
    auto *b = new DpxBaglanti(metin, [ben] {
        if (ben)
            ben->tikUygula();
    });
    b->setObjectName(QStringLiteral("hesaplananTik"));
    tikYeri_->addWidget(b);
    tik_ = b;
}

// Computes the value again from the fields rather than parsing the link's text, which holds a
// formatted amount and words around it.
void DijitalReklamFormu::tikUygula() {
    oku();
    const std::optional<double> v = d_.hesaplananTik();
    if (!v)
        return;
    const QString metin = DjReklamFormuDurumu::alanYazisi(*v);
    // The target input is found by its member pointer, so the order in which the fields were added
    // does not matter.
    for (const auto &[uye, g] : girdiler_)
        if (uye == &DjReklamFormuDurumu::ortTik)
            g->setMetin(metin);
    // Brings the text just written into d_ whether or not setMetin() reported a change.
    oku();
}

// Runs whenever the write flow changes. It touches the band and the dates but no text input, so
// what the user has typed stays.
void DijitalReklamFormu::ciz() {
    bant_->ciz();
    baslangic_->gunAyarla(d_.baslangic);
    bitis_->gunAyarla(d_.bitis);
}

QCoro::Task<> DijitalReklamFormu::kaydet() {
    // A second press does nothing while the window is busy or the flow is asking about an earlier
    // save.
    if (!pencere_ || pencere_->mesgul() || akis_->sorguluyor())
        co_return;
    oku();
    // One refusal at a time: its text marks the field and also fills the dialog, and nothing has
    // been sent yet.
    if (const std::optional<DjReklamFormuDurumu::Red> red = d_.denetle()) {
        pencere_->alanHatalariAyarla({{red->alan, red->metin}});
        co_await dpxHata(this, red->baslik, red->metin);
        co_return;
    }
    // Clears the mark a previous refused attempt may have left.
    pencere_->alanHatalariAyarla({});
    // The body is built once. The sender holds its own copy, so it sends the same content that
    // gonder() is given, even if the fields change meanwhile.
    const Json govde = d_.govde();
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Akis::Gonderim gonderim = istemci.gonderim<DjKayit>([govde](const DijitalIstemci &c, QString kimlik) {
        return c.reklamKaydet(govde, std::move(kimlik));
    });
    // The trimmed campaign name goes along as a description beside the body, not inside it.
    Json ek{{"aciklama", d_.ad.trimmed().toStdString()}};
    QCoro::Task<> gorev = gonder(govde, std::move(gonderim), std::move(ek));
    co_await gorev;
}

void DijitalReklamFormu::tazele() {
    dijitalReklamProvider(oturum_).yenile();
}

// Whether the state is new chooses between the "created" and "updated" message, with the trimmed
// name as the detail.
void DijitalReklamFormu::sonucuUygula(const std::optional<DjKayit> &sonuc,
                                      const std::optional<DjHata> &hata) {
    kayitSonucu(sonuc, hata,
                d_.yeniMi() ? QStringLiteral("Kampanya oluşturuldu") : QStringLiteral("Kampanya güncellendi"),
                d_.ad.trimmed());
}

QCoro::Task<bool> dijitalReklamFormu(QWidget *baglam, Kapsayici &oturum, DjReklamFormuDurumu durum,
                                     Akis *akis, DjReklamFormuAyari ayar) {
    return djDurumFormuAc<DijitalReklamFormu>(
        baglam, oturum, std::move(durum), akis, std::move(ayar),
        DpxFormPenceresi::Ayar{.enFazlaGenislik = 720, .mesgulEtiket = QStringLiteral("Kaydediliyor")});
}

} // namespace tarvix
