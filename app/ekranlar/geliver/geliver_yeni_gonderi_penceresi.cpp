/*
 * Runs a three-step window for a new shipment: the form, the carriers' offers and the result.
 * Action methods change members such as adim_, mesgul_, taslak_ and satinAlma_, then call
 * yenile(), which writes that state to the widgets and rebuilds the offers or result page.
 * teklifAl() checks the form and moves to step 2, and teklifSec() moves to step 3 after a
 * purchase. Requests and questions are coroutines, so the window may be gone when they resume;
 * each keeps a QPointer and tests it before touching members again. The free functions at the top
 * check and convert the typed values without needing a window.
 */
#include "app/ekranlar/geliver/geliver_yeni_gonderi_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/geliver/geliver_istemci.h"
#include "app/ekranlar/geliver/geliver_ortak.h"
#include "app/ekranlar/geliver/geliver_satin_al_onayi.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/gorunure_getir.h"
#include "app/kit/ikon_etiketi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The question on leaving an unbought draft: stay, keep it, or cancel it.
QCoro::Task<GlTaslakKarari> taslakSor(QWidget *baglam) {
    auto *kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("taslakSorusu"));
    kutu->setAttribute(Qt::WA_StyledBackground);
    kutu->setStyleSheet(QStringLiteral("QWidget#taslakSorusu { background: %1; border-radius: 14px; }")
                            .arg(Tema::stilRengi(P::beyaz)));
    kutu->setFixedWidth(440);
    auto *d = dpxDikeyDuzen(kutu, 10, {20, 18, 20, 16});
    d->addWidget(glSarYazi(QStringLiteral("Taslak gönderi ne olsun?"), 15, QFont::Bold));
    d->addWidget(glSarYazi(
        QStringLiteral("Teklif satın alınmadı. Taslak ücretsizdir; iptal ederseniz Geliver'dan silinir. "
                       "İptal etmezseniz \"Teklif Alındı\" sekmesinde kalır."),
        12.4, QFont::Normal, P::gri600));
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    const auto dugme = [kutu, alt](const QString &etiket, GlTaslakKarari k, bool birincil) {
        // Each button closes the question with its choice as an int, so kal is 0, taslakKalsin 1
        // and iptalEt 2. The same number ends the object name, as in "karar:2" for the cancelling
        // button.
        auto *b = new DpxDugme({.etiket = etiket, .birincil = birincil});
        b->setObjectName(QStringLiteral("karar:%1").arg(int(k)));
        b->setEylem([kutu, k] { dpxDiyalogKapat(kutu, int(k)); });
        alt->addWidget(b);
        return b;
    };
    DpxDugme *kal = dugme(QStringLiteral("Pencerede kal"), GlTaslakKarari::kal, false);
    dugme(QStringLiteral("Taslak kalsın"), GlTaslakKarari::taslakKalsin, false);
    dugme(QStringLiteral("Taslağı iptal et"), GlTaslakKarari::iptalEt, true);
    d->addLayout(alt);
    // The keyboard starts on the choice that changes nothing.
    kal->setFocus();
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu);
    // A question closed without a button gives an invalid variant, which counts as staying, so the
    // draft is neither left nor cancelled. The test is isValid() and not the number, because kal
    // itself is a valid 0.
    co_return sonuc.isValid() ? GlTaslakKarari(sonuc.toInt()) : GlTaslakKarari::kal;
}

} // namespace

// Fields are tested in the order the form shows them, so the message names the topmost gap first.
// Text of blanks only counts as missing. E-mail, order number and postal code are optional and are
// not tested here.
QString glEksikAlan(const GlYeniGonderiDegerleri &d) {
    if (d.alici.trimmed().isEmpty())
        return QStringLiteral("Alıcı adı");
    if (d.telefon.trimmed().isEmpty())
        return QStringLiteral("Telefon");
    if (d.adres.trimmed().isEmpty())
        return QStringLiteral("Adres");
    if (!d.sehir)
        return QStringLiteral("Şehir");
    if (!d.ilce)
        return QStringLiteral("İlçe");
    return {};
}

// The one rule for all four measures: the line under each field, the check in glOlcuHatasi() and
// the value sent by glOlcu() use it. If one of them took another rule, the user could be shown a
// different number from the one sent.
DpxSayiKurali glOlcuKurali() {
    return DpxSayiKurali::miktar(3);
}

QString glOlcuHatasi(const GlYeniGonderiDegerleri &d) {
    // The pairs hold pointers to the caller's strings, so nothing is copied; they are valid only
    // while d lives, which covers this call.
    const std::pair<const char *, const QString *> alanlar[] = {{"Ağırlık", &d.agirlik},
                                                                {"Uzunluk", &d.uzunluk},
                                                                {"Genişlik", &d.genislik},
                                                                {"Yükseklik", &d.yukseklik}};
    // An empty field is skipped because it has a default to fall back on; only text that is
    // present and unreadable stops the loop. The label goes through fromUtf8 since names such as
    // "Ağırlık" hold letters outside ASCII.
    for (const auto &[ad, metin] : alanlar)
        if (const DpxSayiOkumasi o = dpxSayiCoz(*metin, glOlcuKurali()); !o.tamam() && !o.bos())
            return QString::fromUtf8(ad) + QStringLiteral(": ") + o.hata;
    // The amount is read with the default rule, the same one glSiparisTutari() and the line under
    // its field use.
    if (const DpxSayiOkumasi o = dpxSayiCoz(d.siparisTutari, DpxSayiKurali{}); !o.tamam() && !o.bos())
        return QStringLiteral("Sipariş tutarı: ") + o.hata;
    return {};
}

QString glOlcu(const QString &metin, const QString &varsayilan) {
    // Blank and refused text both end up at the default here, so the two can't be told apart from
    // the result. A caller that must report a refused measure has to ask glOlcuHatasi() first, as
    // teklifAl() does. Empty text with the default "10" gives "10".
    if (const std::optional<double> s = dpxSayiOku(metin, glOlcuKurali()))
        return dpxSayiMetni(*s);
    return varsayilan;
}

qint64 glSiparisTutari(const QString &metin) {
    // Text that can't be read becomes 0 as well, so this too relies on glOlcuHatasi() having run
    // before. 149.5 gives 150 and 149.4 gives 149.
    const double s = dpxSayiOku(metin, DpxSayiKurali{}).value_or(0.0);
    return qint64(std::round(s));
}

// Works on any values, complete or not: a missing city or district becomes an empty string or 0
// instead of failing. That the required ones are there is up to glEksikAlan(), which teklifAl()
// calls first.
Json glTaslakGovdesi(const GlYeniGonderiDegerleri &d) {
    const auto t = [](const QString &s) {
        return s.trimmed().toStdString();
    };
    Json g{{"alici_ad", t(d.alici)}, {"alici_telefon", t(d.telefon)}, {"alici_eposta", t(d.eposta)}};
    // The order number is the one key left out when blank; a blank e-mail or postal code is still
    // sent, as an empty string.
    if (!d.siparisNo.trimmed().isEmpty())
        g["siparis_no"] = t(d.siparisNo);
    g["alici_adres"] = t(d.adres);
    g["sehir_kodu"] = d.sehir ? t(d.sehir->kod) : std::string();
    g["sehir_adi"] = d.sehir ? t(d.sehir->ad) : std::string();
    g["ilce_id"] = d.ilce ? d.ilce->id : 0;
    g["ilce_adi"] = d.ilce ? t(d.ilce->ad) : std::string();
    g["posta_kodu"] = t(d.postaKodu);
    // These defaults repeat the form's opening values, 1 for the weight and 10 for each side. A
    // field the user clears is therefore sent as if it had not been touched; change them together
    // with formSayfasi() and GlYeniGonderiDegerleri.
    g["agirlik"] = glOlcu(d.agirlik, QStringLiteral("1")).toStdString();
    g["uzunluk"] = glOlcu(d.uzunluk, QStringLiteral("10")).toStdString();
    g["genislik"] = glOlcu(d.genislik, QStringLiteral("10")).toStdString();
    g["yukseklik"] = glOlcu(d.yukseklik, QStringLiteral("10")).toStdString();
    g["siparis_tutar"] = glSiparisTutari(d.siparisTutari);
    g["kapida_odeme"] = d.kapidaOdeme;
    g["urunler"] = Json::array();
    return g;
}

// The session and the client are kept as plain pointers that this class never deletes, so both
// must outlive the window and its running requests.
GlYeniGonderiPenceresi::GlYeniGonderiPenceresi(Kapsayici &oturum, GlYetki yetki, QWidget *ust)
    : QWidget(ust), oturum_(&oturum), istemci_(&geliverIstemciProvider(oturum)), yetki_(yetki) {
    setObjectName(QStringLiteral("glYeniGonderi"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#glYeniGonderi { background: %1; border-radius: 16px; }")
                      .arg(Tema::stilRengi(P::beyaz)));
    // One size for all three steps, so the buttons stay where they were.
    setFixedSize(700, 600);
    QPointer<GlYeniGonderiPenceresi> ben(this);
    // The question is a replaceable function, and it is given the QPointer instead of this, so
    // calling it after the window is gone passes a null parent and not a dangling one.
    taslakSorusu = [ben]() -> QCoro::Task<GlTaslakKarari> {
        return taslakSor(ben);
    };

    auto *d = dpxDikeyDuzen(this, 10, {22, 18, 22, 16});
    auto *baslik = new QHBoxLayout;
    baslik->addWidget(glSarYazi(QStringLiteral("Yeni Kargo Gönderisi"), 16, QFont::Bold), 1);
    d->addLayout(baslik);
    auto *adimlar = new QHBoxLayout;
    adimlar->setSpacing(16);
    const std::pair<QString, QString> adimBilgisi[] = {
        {QStringLiteral("Alıcı ve paket"), QStringLiteral("ÜCRETSİZ")},
        {QStringLiteral("Teklif seçimi"), QStringLiteral("ÜCRETLİ")},
        {QStringLiteral("Sonuç"), QString()}};
    // The labels are created empty; yenile() writes their number or tick and their colour. The tag
    // beside a label is fixed: green for the free first step, red for the paid second, and none
    // for the third, whose text is empty.
    for (int i = 0; i < 3; ++i) {
        QLabel *e = glSarYazi({}, 12.2, QFont::DemiBold);
        e->setWordWrap(false);
        adimEtiketleri_ << e;
        adimlar->addWidget(e);
        if (!adimBilgisi[i].second.isEmpty())
            adimlar->addWidget(
                glSarYazi(adimBilgisi[i].second, 9.6, QFont::Bold, i == 0 ? P::yesil700 : P::kirmizi600));
    }
    adimlar->addStretch(1);
    d->addLayout(adimlar);

    // Pages must be added in step order, because yenile() shows index adim_ - 1: step 1 is page 0,
    // the form, and step 3 is page 2, the result.
    sayfalar_ = new QStackedWidget;
    auto *kaydirma = dpxKaydirmaAlani();
    kaydirma->setWidget(formSayfasi());
    sayfalar_->addWidget(kaydirma);
    teklifler_ = new QWidget;
    teklifDuzeni_ = dpxDikeyDuzen(teklifler_);
    auto *tk = dpxKaydirmaAlani();
    tk->setWidget(teklifler_);
    sayfalar_->addWidget(tk);
    sonuc_ = new QWidget;
    sonucDuzeni_ = new QVBoxLayout(sonuc_);
    sayfalar_->addWidget(sonuc_);
    d->addWidget(sayfalar_, 1);

    auto *alt = new QHBoxLayout;
    geriDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Geri")});
    geriDugmesi_->setObjectName(QStringLiteral("geri"));
    alt->addWidget(geriDugmesi_);
    alt->addStretch(1);
    kapatDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Kapat")});
    kapatDugmesi_->setObjectName(QStringLiteral("kapat"));
    alt->addWidget(kapatDugmesi_);
    teklifAlDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Teklif Al"), .birincil = true});
    teklifAlDugmesi_->setObjectName(QStringLiteral("teklifAl"));
    alt->addWidget(teklifAlDugmesi_);
    d->addLayout(alt);
    // From here on the order matters. yenile() touches the buttons, the pages and the form's
    // widgets, so all of them must exist by now. The opening values can be recorded only after the
    // fields are built, and they must be recorded before the user can type.
    yenile();
    acilis_ = degerImzasi(degerler());
    // The first step's typed addresses and parcel are asked about before the dialog's way out
    // (Esc, "Kapat") drops them; the offers step asks about its draft instead.
    bekci_ = formPenceresiBekcisi(this, [ben] { return ben && ben->kirli(); });
    // A QCoro task starts at the call and runs to its first wait, so this already sets the loading
    // state and calls yenile() before the constructor returns. The rest goes on without anyone
    // holding the task.
    sehirleriYukle();
}

// Flattens the values into strings so that two states can be compared with a single !=. City and
// district go in by code and id, and no choice is an empty string. A new form field has to be
// added here too, or changing it alone would not count as input to ask about.
QStringList GlYeniGonderiPenceresi::degerImzasi(const GlYeniGonderiDegerleri &d) {
    return {d.alici,
            d.telefon,
            d.eposta,
            d.siparisNo,
            d.adres,
            d.postaKodu,
            d.agirlik,
            d.uzunluk,
            d.genislik,
            d.yukseklik,
            d.siparisTutari,
            d.kapidaOdeme ? QStringLiteral("1") : QStringLiteral("0"),
            d.sehir ? d.sehir->kod : QString(),
            d.ilce ? QString::number(d.ilce->id) : QString()};
}

bool GlYeniGonderiPenceresi::kirli() const {
    // Compares with the opening state instead of remembering that something was typed: changing
    // the weight from 1 to 2 makes the form dirty, and typing 1 again makes it clean. Once
    // kapandi_ is set nothing is dirty, so the closing itself raises no second question.
    return adim_ == 1 && !kapandi_ && degerImzasi(degerler()) != acilis_;
}

QWidget *GlYeniGonderiPenceresi::formSayfasi() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 10, {0, 0, 6, 0});
    d->addWidget(new GlBant(
        GlBantTuru::bilgi,
        QStringLiteral("kargo firmalarının fiyat tekliflerini getirir, kargo çağırmaz. Ücret, teklifi "
                       "seçip ayrıca onayladığınızda düşer."),
        QStringLiteral("Bu adım ücretsizdir:")));
    // Creates a field and registers it under its name. degerler() looks the fields up by the same
    // names and uses the pointer without a test, so a renamed or dropped name must be changed
    // there as well.
    const auto girdi = [this](const QString &ad, DpxGirdiAyari a) {
        auto *g = new DpxGirdi(std::move(a));
        g->setObjectName(ad);
        girdiler_.insert(ad, g);
        return g;
    };
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->addWidget(new DpxAlan(QStringLiteral("Alıcı adı"), true, girdi(QStringLiteral("alici"), {})), 0, 0);
    grid->addWidget(new DpxAlan(QStringLiteral("Telefon"), true,
                                girdi(QStringLiteral("telefon"), {.ipucu = QStringLiteral("5XX XXX XX XX")}),
                                QStringLiteral("Başındaki 0 ya da 90 kendiliğinden düzeltilir.")),
                    0, 1);
    grid->addWidget(new DpxAlan(QStringLiteral("E-posta"), false, girdi(QStringLiteral("eposta"), {})), 1, 0);
    grid->addWidget(new DpxAlan(QStringLiteral("Sipariş no"), false, girdi(QStringLiteral("siparisNo"), {})),
                    1, 1);
    grid->addWidget(new DpxAlan(QStringLiteral("Adres"), true, girdi(QStringLiteral("adres"), {})), 2, 0, 1,
                    2);
    d->addLayout(grid);

    QPointer<GlYeniGonderiPenceresi> ben(this);
    auto *yer = new QHBoxLayout;
    yer->setSpacing(12);
    // The selectors hold a key, not a whole record: the city's code here and the district's id
    // below. The empty code and id 0 stand for no choice, and degerler() turns the key back into
    // the record.
    sehirSecici_ = new DpxSecici<QString>(QString(), {}, [ben](const QString &kod) {
        if (ben)
            ben->sehirSec(kod);
    });
    sehirSecici_->setObjectName(QStringLiteral("sehir"));
    auto *sehirAlani = new DpxAlan(QStringLiteral("Şehir"), true, sehirSecici_);
    yer->addWidget(sehirAlani, 1);
    ilceSecici_ = new DpxSecici<qint64>(0, {}, [ben](const qint64 &id) {
        if (ben)
            ben->ilceSec(id);
    });
    ilceSecici_->setObjectName(QStringLiteral("ilce"));
    yer->addWidget(new DpxAlan(QStringLiteral("İlçe"), true, ilceSecici_), 1);
    yer->addWidget(new DpxAlan(QStringLiteral("Posta kodu"), false, girdi(QStringLiteral("postaKodu"), {})),
                   1);
    d->addLayout(yer);
    sehirNotu_ = glSarYazi({}, 11.2, QFont::Normal, P::kirmizi600);
    d->addWidget(sehirNotu_);
    // Shown only while sehirHatasi_ has text. sehirleriYukle() clears that text before it waits,
    // so the button is hidden during a reload and can't start a second one beside it.
    sehirYeniden_ = new DpxDugme({.etiket = QStringLiteral("Şehirleri yeniden yükle")});
    sehirYeniden_->setEylem([ben] {
        if (ben)
            ben->sehirleriYukle();
    });
    d->addWidget(sehirYeniden_, 0, Qt::AlignLeft);

    auto *olcu = new QHBoxLayout;
    olcu->setSpacing(12);
    const std::pair<QString, QString> olculer[] = {
        {QStringLiteral("agirlik"), QStringLiteral("Ağırlık (kg)")},
        {QStringLiteral("uzunluk"), QStringLiteral("Uzunluk (cm)")},
        {QStringLiteral("genislik"), QStringLiteral("Genişlik (cm)")},
        {QStringLiteral("yukseklik"), QStringLiteral("Yükseklik (cm)")}};
    // Each number with the reader's line under it: what it is sent as, or why it is refused.
    for (const auto &[ad, etiket] : olculer) {
        // The weight opens with 1 and the three sides with 10.
        DpxGirdi *g = girdi(
            ad, {.metin = ad == u"agirlik" ? QStringLiteral("1") : QStringLiteral("10"), .sayisal = true});
        auto *alan = new DpxAlan(etiket, false, g);
        dpxSayiSatiriKoy(alan, g, glOlcuKurali());
        olcu->addWidget(alan, 1, Qt::AlignTop);
    }
    d->addLayout(olcu);
    auto *tutar = new QHBoxLayout;
    DpxGirdi *tutarGirdisi =
        girdi(QStringLiteral("siparisTutari"), {.metin = QStringLiteral("0"), .sayisal = true});
    auto *tutarAlani = new DpxAlan(QStringLiteral("Sipariş tutarı (₺)"), false, tutarGirdisi);
    dpxSayiSatiriKoy(tutarAlani, tutarGirdisi, DpxSayiKurali{});
    tutar->addWidget(tutarAlani, 1);
    kapida_ = new DpxOnayKutusu(false, QStringLiteral("Kapıda ödeme"));
    tutar->addWidget(kapida_, 1, Qt::AlignBottom);
    d->addLayout(tutar);
    formBandi_ = new GlBant(GlBantTuru::tehlike, {});
    formBandi_->setObjectName(QStringLiteral("formBandi"));
    d->addWidget(formBandi_);
    d->addStretch(1);
    return w;
}

DpxGirdi *GlYeniGonderiPenceresi::girdi(const QString &ad) const {
    // An unknown name gives a null pointer.
    return girdiler_.value(ad);
}

GlYeniGonderiDegerleri GlYeniGonderiPenceresi::degerler() const {
    GlYeniGonderiDegerleri v;
    const auto m = [this](const char *ad) {
        return girdiler_.value(QString::fromLatin1(ad))->metin();
    };
    v.alici = m("alici");
    v.telefon = m("telefon");
    v.eposta = m("eposta");
    v.siparisNo = m("siparisNo");
    v.adres = m("adres");
    v.postaKodu = m("postaKodu");
    v.agirlik = m("agirlik");
    v.uzunluk = m("uzunluk");
    v.genislik = m("genislik");
    v.yukseklik = m("yukseklik");
    v.siparisTutari = m("siparisTutari");
    v.kapidaOdeme = kapida_->deger();
    // The chosen code is looked up in the loaded list, so the city stays unset until the list has
    // arrived and holds that code. The empty code is ruled out explicitly, so "no choice" can't
    // match an entry; the district below works the same way with id 0.
    for (const GlSehir &s : sehirler_)
        if (s.kod == sehirKodu_ && !sehirKodu_.isEmpty()) {
            v.sehir = s;
            break;
        }
    for (const GlIlce &i : ilceler_)
        if (i.id == ilceId_ && ilceId_ != 0) {
            v.ilce = i;
            break;
        }
    return v;
}

// Brings the widgets in line with the members and may be called at any time, as often as needed.
// Code that changes a member shown on screen has to call it afterwards, or the window keeps
// showing the old state.
void GlYeniGonderiPenceresi::yenile() {
    for (int i = 0; i < adimEtiketleri_.size(); ++i) {
        const int n = i + 1;
        // With adim_ at 2 the labels read "✓", "2" and "3": the done step is blue, the current one
        // dark and the one to come grey.
        const QString isaret = n < adim_ ? QStringLiteral("✓") : QString::number(n);
        static const QString adlar[] = {QStringLiteral("Alıcı ve paket"), QStringLiteral("Teklif seçimi"),
                                        QStringLiteral("Sonuç")};
        adimEtiketleri_[i]->setText(isaret + QStringLiteral("  ") + adlar[i]);
        adimEtiketleri_[i]->setStyleSheet(QStringLiteral("color: %1;")
                                              .arg(Tema::stilRengi(n == adim_  ? P::gri900
                                                                   : n < adim_ ? P::mavi600
                                                                               : P::gri400)));
    }
    sayfalar_->setCurrentIndex(adim_ - 1);
    QPointer<GlYeniGonderiPenceresi> ben(this);
    geriDugmesi_->setVisible(adim_ == 2);
    // While a request runs the button gets an empty function, so a click has nothing to start. The
    // methods test mesgul_ themselves as well, since they can be reached without the button, as
    // Escape reaches kapat().
    geriDugmesi_->setEylem(mesgul_ ? std::function<void()>() : [ben] {
        if (ben)
            ben->geri();
    });
    kapatDugmesi_->setEylem(mesgul_ ? std::function<void()>() : [ben] {
        if (ben)
            ben->kapat();
    });
    teklifAlDugmesi_->setVisible(adim_ == 1);
    teklifAlDugmesi_->setEtiket(mesgul_ ? QStringLiteral("Teklifler alınıyor…")
                                        : QStringLiteral("Teklif Al"));
    teklifAlDugmesi_->setIpucu(yetki_.duzenle ? QString() : QStringLiteral("Gönderi oluşturma yetkiniz yok"));
    teklifAlDugmesi_->setEylem(mesgul_ || !yetki_.duzenle ? std::function<void()>() : [ben] {
        if (ben)
            ben->teklifAl();
    });

    QList<DpxSecenek<QString>> sehirler;
    if (sehirYukleniyor_) {
        sehirler << DpxSecenek<QString>{QString(), QStringLiteral("yükleniyor…")};
    } else {
        sehirler << DpxSecenek<QString>{QString(), QStringLiteral("— seçin —")};
        for (const GlSehir &s : sehirler_)
            sehirler << DpxSecenek<QString>{s.kod, s.ad};
    }
    // The options go in before the value, so that the code being selected is already among them.
    sehirSecici_->setOgeler(sehirler);
    sehirSecici_->setDeger(sehirKodu_);
    sehirSecici_->setEnabled(!mesgul_ && !sehirYukleniyor_);
    // The entry for id 0 also tells the user why there is nothing to pick: no city yet, districts
    // on their way, or simply no choice made. If loading the districts failed, it reads "— seçin
    // —" and the selector stays disabled, because the list is empty.
    QList<DpxSecenek<qint64>> ilceler{{0, sehirKodu_.isEmpty() ? QStringLiteral("önce şehir seçin")
                                          : ilceYukleniyor_    ? QStringLiteral("yükleniyor…")
                                                               : QStringLiteral("— seçin —")}};
    for (const GlIlce &i : ilceler_)
        ilceler << DpxSecenek<qint64>{i.id, i.ad};
    ilceSecici_->setOgeler(ilceler);
    ilceSecici_->setDeger(ilceId_);
    ilceSecici_->setEnabled(!mesgul_ && !ilceler_.isEmpty());
    sehirNotu_->setText(sehirHatasi_.isEmpty() ? QString()
                                               : QStringLiteral("Şehirler alınamadı: ") + sehirHatasi_);
    sehirNotu_->setVisible(!sehirHatasi_.isEmpty());
    sehirYeniden_->setVisible(!sehirHatasi_.isEmpty());
    formBandi_->metinAyarla(GlBantTuru::tehlike, formHatasi_);
    formBandi_->setVisible(!formHatasi_.isEmpty());
    kapida_->setEnabled(!mesgul_);
    // Only the page in view is rebuilt. The offer cards take mesgul_ when they are built, so a
    // change of that flag reaches them through this rebuild.
    if (adim_ == 2)
        teklifleriKur();
    if (adim_ == 3)
        sonucuKur();
}

QCoro::Task<> GlYeniGonderiPenceresi::sehirleriYukle() {
    QPointer<GlYeniGonderiPenceresi> ben(this);
    sehirYukleniyor_ = true;
    sehirHatasi_.clear();
    yenile();
    GeliverIstemci *istemci = istemci_;
    try {
        QList<GlSehir> s = co_await istemci->sehirler();
        // The window may have been destroyed during the wait, so this test comes before any member
        // is touched. The catch branch needs its own, because a failed request resumes there
        // instead.
        if (!ben)
            co_return;
        sehirler_ = std::move(s);
    } catch (const std::exception &e) {
        if (!ben)
            co_return;
        sehirHatasi_ = glHataMetni(e);
    }
    sehirYukleniyor_ = false;
    yenile();
}

// The code is taken by value: a coroutine's reference parameter could dangle once the caller's
// string is gone, and kod is still used after the call has returned to the caller. Picking the
// same city again changes nothing, so the chosen district is kept.
QCoro::Task<> GlYeniGonderiPenceresi::sehirSec(QString kod) {
    if (kod == sehirKodu_)
        co_return;
    QPointer<GlYeniGonderiPenceresi> ben(this);
    // Numbers the requests so that only the latest may fill the list. If the user picks one city
    // (1) and then another (2), a late answer to the first finds 1 against 2 and is dropped. Going
    // back to no city also raises the number, which discards an answer still on its way.
    const quint64 istek = ++ilceIstegi_;
    sehirKodu_ = kod;
    // The old districts and the choice go before the wait, so a district of the previous city
    // can't be sent together with the new one.
    ilceler_.clear();
    ilceId_ = 0;
    ilceYukleniyor_ = !kod.isEmpty();
    yenile();
    if (kod.isEmpty())
        co_return;
    GeliverIstemci *istemci = istemci_;
    try {
        QList<GlIlce> l = co_await istemci->ilceler(kod);
        if (!ben || kapandi_ || istek != ilceIstegi_)
            co_return;
        ilceler_ = std::move(l);
    } catch (const std::exception &e) {
        if (!ben || kapandi_ || istek != ilceIstegi_)
            co_return;
        formHatasi_ = QStringLiteral("İlçeler alınamadı: ") + glHataMetni(e);
    }
    // Reached only by the latest request. An outdated one returns earlier and leaves the flag as
    // the newer call set it.
    ilceYukleniyor_ = false;
    yenile();
}

void GlYeniGonderiPenceresi::ilceSec(qint64 id) {
    ilceId_ = id;
}

QCoro::Task<> GlYeniGonderiPenceresi::teklifAl() {
    if (mesgul_)
        co_return;
    // The values are read once, so the checks and the body sent below work on the same input.
    const GlYeniGonderiDegerleri v = degerler();
    if (const QString eksik = glEksikAlan(v); !eksik.isEmpty()) {
        formHatasi_ = QStringLiteral("Eksik alan: ") + eksik;
        yenile();
        // The band stands under the form's last fields, out of sight on a scrolled form.
        gorunureGetir(formBandi_);
        co_return;
    }
    // A measure or an amount the reader refuses is said, never sent as its default.
    if (const QString olcu = glOlcuHatasi(v); !olcu.isEmpty()) {
        formHatasi_ = olcu;
        yenile();
        gorunureGetir(formBandi_);
        co_return;
    }
    QPointer<GlYeniGonderiPenceresi> ben(this);
    Json govde = glTaslakGovdesi(v);
    // Set before the wait: from here until the answer, teklifAl(), teklifSec(), geri() and kapat()
    // return at once, so one click can't create two drafts.
    mesgul_ = true;
    formHatasi_.clear();
    yenile();
    GeliverIstemci *istemci = istemci_;
    try {
        GlTaslakSonucu t = co_await istemci->taslak(std::move(govde));
        if (!ben || kapandi_)
            co_return;
        taslak_ = std::move(t);
        // Set as soon as the draft exists on the server and never taken back, so the list reloads
        // even if the draft is cancelled later.
        degisti_ = true;
        adim_ = 2;
        // A draft without offers still opens step 2, with this note in place of the cards, because
        // the draft exists and leaving it must still raise the question.
        teklifNotu_ =
            taslak_->teklifler.isEmpty()
                ? QStringLiteral("Bu gönderi için kargo teklifi gelmedi. Adresi ya da ölçüleri kontrol edin.")
                : QString();
    } catch (const std::exception &e) {
        if (!ben || kapandi_)
            co_return;
        formHatasi_ = glHataMetni(e);
    }
    // Both the success and the failure path come through here. The flag must drop before yenile(),
    // which reads it to give the buttons their actions back; the scrolling follows last, since
    // yenile() is what makes the band visible.
    mesgul_ = false;
    yenile();
    if (!formHatasi_.isEmpty())
        gorunureGetir(formBandi_);
}

void GlYeniGonderiPenceresi::teklifleriKur() {
    glBosalt(teklifDuzeni_);
    if (!taslak_)
        return;
    QPointer<GlYeniGonderiPenceresi> ben(this);
    teklifDuzeni_->addWidget(
        new GlBant(GlBantTuru::uyari,
                   QStringLiteral("Seçtiğiniz teklif Geliver bakiyenizden düşer, kargo firması çağrılır ve "
                                  "barkod oluşur. \"Seç\"e bastığınızda tutarı gösteren ayrı bir onay "
                                  "penceresi açılır."),
                   QStringLiteral("Teklif seçmek ücretlidir.")));
    auto *bakiye = new QWidget;
    auto *bd = dpxYatayDuzen(bakiye);
    // A reference into the draft, good for this build only. What the cards' callbacks need later
    // is captured by value, because geri() may have reset taslak_ by then.
    const std::optional<GlBakiye> &b = taslak_->bakiye;
    bd->addWidget(glSarYazi(b ? QStringLiteral("Bakiye ") + glTutar(b->tutar, b->para)
                              : QStringLiteral("Bakiye bilinmiyor"),
                            12.6, QFont::DemiBold));
    if (b && b->borc > 0)
        bd->addWidget(glSarYazi(QStringLiteral("Borç ") + glTutar(b->borc, b->para), 12.6, QFont::DemiBold,
                                P::kirmizi600));
    bd->addStretch(1);
    // Parsing an empty object leaves the address that GlOzet falls back on when the key is absent;
    // no request is made for it.
    const QString yukleUrl = GlOzet::json(Json::object()).bakiyeYukleUrl;
    auto *yukle = new DpxDugme({.etiket = QStringLiteral("Bakiye Yükle ↗")});
    yukle->setEylem([ben, yukleUrl] {
        if (ben)
            glDisAc(ben, yukleUrl);
    });
    bd->addWidget(yukle);
    teklifDuzeni_->addWidget(bakiye);
    if (!yetki_.satinAl)
        teklifDuzeni_->addWidget(
            new GlBant(GlBantTuru::bilgi, QStringLiteral("Teklif satın alma yetkiniz yok; teklifleri yalnız "
                                                         "görüntüleyebilirsiniz. Yöneticinize başvurun.")));
    // Without the right to buy, the cards are still listed but are built with purchase switched
    // off.
    for (const GlTeklif &t : taslak_->teklifler)
        teklifDuzeni_->addWidget(new GlTeklifKarti(
            t, b, yetki_.satinAl && !mesgul_,
            [ben, t] {
                if (ben)
                    ben->teklifSec(t);
            },
            [ben, yukleUrl] {
                if (ben)
                    glDisAc(ben, yukleUrl);
            }));
    if (!teklifNotu_.isEmpty())
        teklifDuzeni_->addWidget(new GlBant(GlBantTuru::tehlike, teklifNotu_));
    teklifDuzeni_->addStretch(1);
}

void GlYeniGonderiPenceresi::sonucuKur() {
    glBosalt(sonucDuzeni_);
    if (!satinAlma_)
        return;
    const GlSatinAlmaSonucu &s = *satinAlma_;
    auto *ust = new QHBoxLayout;
    ust->addWidget(new IkonEtiketi(Ikon{0xF058, IkonStili::Dolu}, 22, QColor::fromRgba(P::yesil600)));
    ust->addWidget(glSarYazi(QStringLiteral("Gönderi oluşturuldu"), 16, QFont::Bold), 1);
    auto *uw = new QWidget;
    uw->setLayout(ust);
    sonucDuzeni_->addWidget(uw);
    // Being bought earlier wins over being a repeated answer, so at most one of these two bands
    // appears. The band about the verified state is independent and may stand beside either.
    if (s.zatenAlinmis)
        sonucDuzeni_->addWidget(
            new GlBant(GlBantTuru::bilgi, QStringLiteral("Bu gönderi daha önce satın alınmış; ikinci kez "
                                                         "ücret alınmadı. Var olan etiket gösteriliyor.")));
    else if (s.tekrar)
        sonucDuzeni_->addWidget(new GlBant(
            GlBantTuru::bilgi, QStringLiteral("Bu satın alma daha önce tamamlanmıştı; sunucu "
                                              "aynı sonucu döndürdü (ikinci kez ücret alınmadı).")));
    if (s.dogrulandi)
        sonucDuzeni_->addWidget(new GlBant(
            GlBantTuru::bilgi, QStringLiteral("Sonuç gönderinin Geliver'daki durumundan doğrulandı.")));
    auto *satirlar = new QWidget;
    satirlar->setMaximumWidth(420);
    auto *sd = dpxDikeyDuzen(satirlar);
    sd->addWidget(glBilgiSatiri(QStringLiteral("Kargo firması"), s.firma));
    sd->addWidget(glBilgiSatiri(QStringLiteral("Takip kodu"), s.takipKodu));
    sd->addWidget(glBilgiSatiri(QStringLiteral("Barkod"), s.barkod));
    // The amount paid and the balance left are optional in the result; a missing one drops its row
    // instead of showing zero.
    if (s.odenen)
        sd->addWidget(glBilgiSatiri(QStringLiteral("Ödenen"), glTutar(*s.odenen), true));
    if (s.bakiyeSonra)
        sd->addWidget(glBilgiSatiri(QStringLiteral("Kalan bakiye"), glTutar(*s.bakiyeSonra)));
    sonucDuzeni_->addWidget(satirlar);
    if (s.etiketVar()) {
        QPointer<GlYeniGonderiPenceresi> ben(this);
        auto *ac = new DpxDugme({.etiket = QStringLiteral("Kargo Etiketini Aç"),
                                 .simge = Ikon{0xF02F, IkonStili::Dolu},
                                 .birincil = true});
        ac->setObjectName(QStringLiteral("etiketiAc"));
        const QString url = s.etiketUrl;
        ac->setEylem([ben, url] {
            if (ben)
                glDisAc(ben, url);
        });
        sonucDuzeni_->addWidget(ac, 0, Qt::AlignLeft);
    } else {
        sonucDuzeni_->addWidget(glSarYazi(
            QStringLiteral("Etiket adresi henüz oluşmadı; birkaç dakika içinde listede etiket düğmesi "
                           "görünür."),
            12.2, QFont::Normal, P::gri500));
    }
    sonucDuzeni_->addStretch(1);
}

// The offer is taken by value because the card that started the purchase can be deleted by a
// rebuild while this coroutine is still waiting.
QCoro::Task<> GlYeniGonderiPenceresi::teklifSec(GlTeklif teklif) {
    if (!taslak_ || mesgul_)
        co_return;
    QPointer<GlYeniGonderiPenceresi> ben(this);
    const GlYeniGonderiDegerleri v = degerler();
    // Empty parts are left out before joining, so the separator appears only between two names:
    // "Kadıköy / İstanbul" with both, "İstanbul" without a district.
    QStringList yer;
    for (const QString &p : {v.ilce ? v.ilce->ad : QString(), v.sehir ? v.sehir->ad : QString()})
        if (!p.isEmpty())
            yer << p;
    GlSatinAlGirdisi g{.gonderiId = taslak_->shipmentId,
                       .teklif = std::move(teklif),
                       .alici = v.alici.trimmed(),
                       .yer = yer.join(QStringLiteral(" / ")),
                       .siparisRef = v.siparisNo.trimmed()};
    std::optional<GlSatinAlmaSonucu> s = co_await glSatinAlOnayi(this, *oturum_, std::move(g));
    // Without a result the window stays on the offers, with the draft unchanged. The result is a
    // local of the coroutine, so testing it is valid even if the window is gone.
    if (!s || !ben || kapandi_)
        co_return;
    satinAlma_ = std::move(s);
    degisti_ = true;
    adim_ = 3;
    yenile();
}

QCoro::Task<bool> GlYeniGonderiPenceresi::taslakKarari() {
    // Nothing to decide without a draft, and a bought one is no longer a draft, so neither case
    // asks.
    if (!taslak_ || satinAlma_)
        co_return true;
    QPointer<GlYeniGonderiPenceresi> ben(this);
    const GlTaslakKarari k = co_await taslakSorusu();
    if (!ben)
        co_return false;
    if (k == GlTaslakKarari::kal)
        co_return false;
    if (k == GlTaslakKarari::taslakKalsin)
        co_return true;
    // The request to cancel counts as busy work, so no offer can be bought and the window can't be
    // closed while it runs.
    mesgul_ = true;
    yenile();
    GeliverIstemci *istemci = istemci_;
    // A copy of its own, so the id stays valid for the request even if the window and its draft
    // are destroyed meanwhile.
    const QString id = taslak_->shipmentId;
    QString hata;
    try {
        co_await istemci->iptal(id);
    } catch (const std::exception &e) {
        hata = glHataMetni(e);
    }
    if (!ben)
        co_return false;
    // A failed cancel is reported with its reason, and the method still returns true, so the user
    // isn't held on the offers by a server error.
    if (hata.isEmpty())
        dpxBildirim(this, QStringLiteral("Taslak gönderi iptal edildi"));
    else
        dpxBildirim(this, QStringLiteral("Taslak iptal edilemedi"), {.alt = hata, .hata = true});
    mesgul_ = false;
    yenile();
    co_return true;
}

QCoro::Task<> GlYeniGonderiPenceresi::geri() {
    if (mesgul_)
        co_return;
    QPointer<GlYeniGonderiPenceresi> ben(this);
    const bool evet = co_await taslakKarari();
    if (!ben || !evet)
        co_return;
    // Cleared only after the answer, since taslakKarari() needs the draft. The form's fields are
    // not reset, so the user can correct a measure and ask for offers again.
    taslak_.reset();
    adim_ = 1;
    teklifNotu_.clear();
    yenile();
}

QCoro::Task<> GlYeniGonderiPenceresi::kapat() {
    if (mesgul_)
        co_return;
    QPointer<GlYeniGonderiPenceresi> ben(this);
    if (adim_ == 2) {
        const bool evet = co_await taslakKarari();
        if (!ben || !evet)
            co_return;
    } else if (bekci_) {
        QCoro::Task<bool> soru = bekci_->ayrilabilirMi();
        const bool evet = co_await std::move(soru);
        // mesgul_ is tested again because a request may have begun while the question was open;
        // closing is then dropped.
        if (!ben || !evet || mesgul_)
            co_return;
    }
    // Must come before the closing: a request that resumes afterwards sees the flag and returns
    // without touching the page, even if the window object still exists. degisti_ then becomes the
    // dialog's result.
    kapandi_ = true;
    dpxDiyalogKapat(this, degisti_);
}

QCoro::Task<bool> glYeniGonderiPenceresi(QWidget *baglam, Kapsayici &oturum, GlYetki yetki) {
    auto *kutu = new GlYeniGonderiPenceresi(oturum, yetki);
    QPointer<GlYeniGonderiPenceresi> k(kutu);
    DpxDiyalogAyari ayar;
    // A click beside the window doesn't close it, so typed input isn't lost by a slip.
    ayar.disariTiklaKapatir = false;
    // Escape goes the dialog's own way out, which asks about a draft first.
    ayar.kapatmaIzni = [k] {
        if (k)
            k->kapat();
        // Refuses the immediate close every time. kapat() has started by then and closes the
        // dialog itself once its question, if there is one, has been answered.
        return false;
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu, ayar);
    // A dialog that ended without a result counts as no change.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
