#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/kupon_hizli.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/gorunure_getir.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

#include <chrono>
#include <memory>
#include <cmath>

namespace tarvix {

namespace {

using namespace Tema::Palet;

const QString kBelirsizMetni = QStringLiteral(
    "Kodlar oluşmuş olabilir. \"Aynı işlemle yeniden gönder\" aynı kodları aynı işlem numaralarıyla "
    "ister: oluşmuş olanlar yeniden gelir, ikinci kez oluşturulmaz.");

QString gun(const QDate &t) {
    return QStringLiteral("%1-%2-%3")
        .arg(t.year())
        .arg(t.month(), 2, 10, QLatin1Char('0'))
        .arg(t.day(), 2, 10, QLatin1Char('0'));
}

QString alanMetni(const Json &m, const char *anahtar) {
    return crMetin(azAlan(m, anahtar));
}

// A generation, whatever chunks it takes, is the editor's one save.
using KuponKaydi = FormKaydi<bool, EtHata>;

} // namespace

QString _sayiMetni(const Json &deger) {
    double x = 0;
    if (deger.is_number()) {
        x = deger.get<double>();
    } else {
        bool ok = false;
        x = crMetin(deger).trimmed().toDouble(&ok);
        if (!ok)
            return {};
    }
    if (x == 0 || !std::isfinite(x))
        return {};
    QString m =
        std::floor(x) == x && std::abs(x) < 1e15 ? QString::number(qint64(x)) : QString::number(x, 'g', 17);
    if (m.contains(u'e') || m.size() > 16)
        m = QString::number(x, 'g', QLocale::FloatingPointShortest);
    return m.replace(u'.', u',');
}

KuponHizliVarsayilan KuponHizliVarsayilan::json(const Json &veri) {
    KuponHizliVarsayilan v;
    const Json m = azM(veri);
    const Json &parca = azAlan(m, "parca");
    if (parca.is_number() && parca.get<double>() >= 1)
        v.parca = int(std::min(parca.get<double>(), 1000.0));
    const Json &vars = azAlan(m, "varsayilan");
    if (vars.is_object())
        v.varsayilan = vars;
    return v;
}

KuponHizliUretim KuponHizliUretim::json(const Json &veri) {
    KuponHizliUretim u;
    const Json m = azM(veri);
    const Json &olusan = azAlan(m, "olusan");
    if (olusan.is_array())
        for (const Json &k : olusan)
            if (k.is_object())
                u.olusan.append(k);
    u.hata = crMetin(azAlan(m, "hata"));
    return u;
}

KuponHizliIstemci::KuponHizliIstemci(Kapsayici &oturum)
    : KuponHizliIstemci(ssIstemciProvider(oturum).aktarim()) {}

KuponHizliIstemci::KuponHizliIstemci(const EtAktarim &aktarim) : aktarim_(&aktarim) {}

QCoro::Task<KuponHizliVarsayilan> KuponHizliIstemci::varsayilan() const {
    const Json zarf = co_await aktarim_->al(kYol);
    co_return KuponHizliVarsayilan::json(azAlan(zarf, "data"));
}

QCoro::Task<KuponHizliUretim> KuponHizliIstemci::uret(Json govde, QString kimlik) const {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = kYol,
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik),
                      .sureler = {.alim = std::chrono::seconds(95)}};
    const Json zarf = co_await aktarim_->zarf(std::move(istek));
    co_return KuponHizliUretim::json(azAlan(zarf, "data"));
}

KuponHizliIstemci &kuponHizliIstemciProvider(Kapsayici &oturum) {
    return oturum.al<KuponHizliIstemci>();
}

QString kuponCsvMetni(const QList<Json> &sonuclar) {
    const QStringList basliklar{
        QStringLiteral("Kod"),     QStringLiteral("Başlık"),           QStringLiteral("Tür"),
        QStringLiteral("İndirim"), QStringLiteral("Sepet alt limiti"), QStringLiteral("Başlangıç"),
        QStringLiteral("Bitiş")};
    QList<QStringList> satirlar;
    for (const Json &k : sonuclar)
        satirlar.append({alanMetni(k, "kod"), alanMetni(k, "baslik"),
                         alanMetni(k, "tur") == u"1" ? QStringLiteral("%") : QStringLiteral("₺"),
                         alanMetni(k, "indirim_tutar").replace(u'.', u','),
                         alanMetni(k, "sepe_alt_limit").replace(u'.', u','), alanMetni(k, "baslangic"),
                         alanMetni(k, "bitis")});
    return crCsvMetni(basliklar, satirlar, {3, 4});
}

QString kuponCsvYolu(const QString &yol) {
    return yol.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? yol : yol + QStringLiteral(".csv");
}

KuponCsvYolSorucu &kuponCsvYolSorucuProvider() {
    static KuponCsvYolSorucu sorucu = [](QWidget *ust, const QString &ad) {
        return dpxCsvYoluSor(ust, ad);
    };
    return sorucu;
}

KuponHizliDurumu::KuponHizliDurumu(const KuponHizliIstemci &istemci, QDate bugun, QObject *ust)
    : QObject(ust), bas(gun(bugun)), bit(gun(QDate(bugun.year(), 12, 31))), istemci_(&istemci),
      bugun_(bugun) {
    durumAyarla(new DpxFormDurumu(this));
}

bool KuponHizliDurumu::mesgul() const {
    return durum_ && durum_->mesgul();
}

void KuponHizliDurumu::durumAyarla(DpxFormDurumu *durum) {
    if (durum_ && durum_->parent() == this)
        durum_->deleteLater();
    durum_ = durum;
    connect(durum, &DpxFormDurumu::mesgulDegisti, this, &KuponHizliDurumu::degisti);
}

QCoro::Task<> KuponHizliDurumu::varsayilanlariYukle() {
    QPointer<KuponHizliDurumu> ben(this);
    std::optional<KuponHizliVarsayilan> v;
    try {
        v = co_await istemci_->varsayilan();
    } catch (...) {
        // Silent: the form keeps its first values.
    }
    // Late defaults never change a form that is being sent or whose outcome is open.
    if (ben && v && !mesgul() && !belirsiz)
        varsayilanUygula(*v);
}

void KuponHizliDurumu::varsayilanUygula(const KuponHizliVarsayilan &v) {
    parca = v.parca;
    const Json &m = v.varsayilan;
    tur = crMetin(azAlan(m, "tur")) == u"1" ? QStringLiteral("1") : QStringLiteral("2");
    deger = _sayiMetni(azAlan(m, "deger"));
    alt = _sayiMetni(azAlan(m, "alt"));
    const Json &kullanim = azAlan(m, "kullanim");
    kisi = kullanim.is_number() ? QString::number(qint64(kullanim.get<double>())) : QStringLiteral("1");
    const Json &g = azAlan(m, "gun");
    if (g.is_number() && g.get<double>() > 0)
        bit = gun(bugun_.addDays(qint64(std::min(g.get<double>(), 36500.0))));
    Q_EMIT degisti();
}

DpxSayiKurali KuponHizliDurumu::degerKurali() const {
    // The point is asked ("12.50"), never guessed: a coupon worth a hundredth of what was meant
    // goes out to customers at once.
    return tur == u"1" ? DpxSayiKurali::oran() : DpxSayiKurali{};
}

DpxSayiKurali KuponHizliDurumu::altKurali() {
    return {};
}

DpxSayiKurali KuponHizliDurumu::kisiKurali() {
    return DpxSayiKurali::miktar(0, {}, 1e9);
}

std::optional<QString> KuponHizliDurumu::sayiHatasi() const {
    if (std::optional<QString> h = dpxSayiHatasi(deger, degerKurali()))
        return h;
    if (std::optional<QString> h = dpxSayiHatasi(alt, altKurali()))
        return h;
    return dpxSayiHatasi(kisi, kisiKurali());
}

Json KuponHizliDurumu::istek(int n, bool ilk) const {
    // sayiHatasi() passed: an empty field is 0, which the server takes as "no limit" (and refuses
    // as a discount).
    return Json{{"tur", tur.toStdString()},
                {"deger", dpxSayiOku(deger, degerKurali()).value_or(0)},
                {"alt", dpxSayiOku(alt, altKurali()).value_or(0)},
                {"kullanim", qint64(dpxSayiOku(kisi, kisiKurali()).value_or(0))},
                {"bas", bas.trimmed().toStdString()},
                {"bit", bit.trimmed().toStdString()},
                {"sayi", n},
                {"onek", onek.trimmed().toStdString()},
                {"baslik", baslik.trimmed().toStdString()},
                {"varsayilan_kaydet", ilk && varsayilanKaydet ? "1" : "0"}};
}

QStringList KuponHizliDurumu::kodlar() const {
    QStringList l;
    for (const Json &k : sonuclar)
        l << alanMetni(k, "kod");
    return l;
}

QCoro::Task<> KuponHizliDurumu::_olustur() {
    if (mesgul())
        co_return;
    // An open generation goes again as it was sent, whatever the form says now.
    if (belirsiz) {
        co_await yenidenGonder();
        co_return;
    }
    if (const std::optional<QString> h = sayiHatasi()) {
        hata = *h;
        Q_EMIT degisti();
        co_return;
    }
    bool ok = false;
    const int toplam = sayi.trimmed().toInt(&ok);
    if (!ok || toplam < 1 || toplam > 50) {
        hata = kSayiHatasi;
        Q_EMIT degisti();
        co_return;
    }
    // The chunks' ids stay while the whole form (the count included) and the chunk size are
    // unchanged: the server answers an id it has seen with what it made.
    const Json form = istek(toplam, true);
    const int boy = std::max(parca, 1);
    if (form != kimlikFormu_ || boy != kimlikParca_) {
        kimlikFormu_ = form;
        kimlikParca_ = boy;
        kimlikler_.clear();
    }
    yanitlanan_ = 0;
    yanitlananKod_ = 0;
    sonuclar.clear();
    co_await gonder();
}

QCoro::Task<> KuponHizliDurumu::yenidenGonder() {
    if (mesgul() || !belirsiz)
        co_return;
    co_await gonder();
}

QCoro::Task<> KuponHizliDurumu::gonder() {
    if (!durum_)
        co_return;
    // A resend keeps the band's text until it is answered.
    if (!belirsiz)
        hata.clear();
    KuponKaydi::Yazma yazma = [this] {
        return formIstegi(parcalariGonder());
    };
    // Each chunk's failure is the form's own: its red line, or the band of a lost answer.
    KuponKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<EtHata> &) {
    }};
    QCoro::Task<KuponKaydi::Sonuc> kayit = KuponKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    // What it came to is on the form already (codes, its red line, the band).
    [[maybe_unused]] const KuponKaydi::Sonuc sonuc = co_await std::move(kayit);
}

QCoro::Task<bool> KuponHizliDurumu::parcalariGonder() {
    QPointer<KuponHizliDurumu> ben(this);
    Q_EMIT degisti();
    const int toplam = int(azAlan(kimlikFormu_, "sayi").get<double>());
    int kalan = toplam - yanitlananKod_;
    bool kayip = false, durdu = false;
    while (kalan > 0) {
        const int n = std::min(kimlikParca_, kalan);
        const int parcaNo = yanitlanan_;
        if (kimlikler_.size() <= parcaNo)
            kimlikler_.append(QUuid::createUuid().toString(QUuid::WithoutBraces));
        // The chunk's body is the form as it was when its id was made: an id never carries
        // another body.
        Json govde = kimlikFormu_;
        govde["sayi"] = n;
        if (parcaNo > 0)
            govde["varsayilan_kaydet"] = "0";
        QString kimlik = kimlikler_.at(parcaNo);
        std::optional<KuponHizliUretim> u;
        QString sorun;
        try {
            u = co_await istemci_->uret(std::move(govde), std::move(kimlik));
        } catch (const EtHata &h) {
            sorun = h.message();
            kayip = h.belirsiz();
        } catch (const ApiException &h) {
            sorun = h.message();
        } catch (...) {
            sorun = QStringLiteral("Kupon oluşturulamadı.");
        }
        if (!ben)
            co_return kayip;
        if (!u) {
            hata = sorun;
            durdu = true;
            break;
        }
        sonuclar.append(u->olusan);
        if (!u->hata.isEmpty()) {
            hata = u->hata;
            durdu = true;
            break;
        }
        ++yanitlanan_;
        yanitlananKod_ += n;
        kalan -= n;
        Q_EMIT degisti();
    }
    if (!durdu)
        hata.clear();
    // Open until a send of the same chunks is answered; a refusal settles it as not made.
    belirsiz = kayip;
    co_return kayip;
}

KuponHizli::KuponHizli(const KuponHizliIstemci &istemci, QDate bugun, QWidget *ust)
    : QWidget(ust), d_(new KuponHizliDurumu(istemci, bugun, this)) {
    setObjectName(QStringLiteral("kupon-hizli-pencere"));
    // The body of the editor window, which holds the title, the scrolling, "Vazgeç" and the
    // primary action.
    auto *dis = dpxDikeyDuzen(this, 12);
    auto *govde = new QWidget;
    auto *f = dpxDikeyDuzen(govde, 10);
    // A pair's fields stand at the top: the line under one of them (a refusal, the two readings of
    // "12.50") may take two rows without moving the other.
    auto cift = [f](QWidget *a, QWidget *b) {
        auto *s = new QHBoxLayout;
        s->setSpacing(10);
        s->addWidget(a, 1, Qt::AlignTop);
        s->addWidget(b, 1, Qt::AlignTop);
        f->addLayout(s);
    };
    auto girdi = [this](const char *ad, bool sayisal, const QString &ipucu = {}) {
        auto *g = new DpxGirdi({.ipucu = ipucu, .sayisal = sayisal, .degisti = [this](const QString &) {
                                    formuOku();
                                }});
        g->setObjectName(QString::fromLatin1(ad));
        // Typed by the user, not the defaults landing: the input the leave guard asks about.
        connect(g->alan(), &QLineEdit::textEdited, this, [this] { yazildi_ = true; });
        return g;
    };
    tur_ = new DpxSecici<QString>(d_->tur,
                                  {{QStringLiteral("2"), QStringLiteral("Tutar (₺)")},
                                   {QStringLiteral("1"), QStringLiteral("Oran (%)")}},
                                  [this](const QString &) { formuOku(); });
    tur_->setObjectName(QStringLiteral("kupon-hizli-tur"));
    f->addWidget(new DpxAlan(QStringLiteral("İndirim türü"), false, tur_));
    deger_ = girdi("kupon-hizli-deger", true);
    alt_ = girdi("kupon-hizli-alt", true, QStringLiteral("0 = limitsiz"));
    auto *degerAlani = new DpxAlan(QStringLiteral("İndirim (₺)"), false, deger_);
    degerEtiketi_ = degerAlani->etiket();
    auto *altAlani = new DpxAlan(QStringLiteral("Sepet alt limiti (₺)"), false, alt_);
    degerSatiri_ = dpxSayiSatiriKoy(degerAlani, deger_, d_->degerKurali());
    dpxSayiSatiriKoy(altAlani, alt_, KuponHizliDurumu::altKurali());
    cift(degerAlani, altAlani);
    bas_ = girdi("kupon-hizli-bas", false, QStringLiteral("YYYY-AA-GG"));
    bit_ = girdi("kupon-hizli-bit", false, QStringLiteral("YYYY-AA-GG"));
    cift(new DpxAlan(QStringLiteral("Başlangıç"), false, bas_),
         new DpxAlan(QStringLiteral("Bitiş"), false, bit_));
    sayi_ = girdi("kupon-hizli-sayi", true);
    kisi_ = girdi("kupon-hizli-kullanim", true, QStringLiteral("0 = sınırsız"));
    auto *kisiAlani = new DpxAlan(QStringLiteral("Kişi başı kullanım"), false, kisi_);
    dpxSayiSatiriKoy(kisiAlani, kisi_, KuponHizliDurumu::kisiKurali());
    cift(new DpxAlan(QStringLiteral("Kaç kod (1-50)"), false, sayi_), kisiAlani);
    baslik_ = girdi("kupon-hizli-baslik", false);
    onek_ = girdi("kupon-hizli-onek", false);
    onek_->alan()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,6}")), onek_->alan()));
    cift(new DpxAlan(QStringLiteral("Başlık"), false, baslik_),
         new DpxAlan(QStringLiteral("Önek (0-6 harf/rakam)"), false, onek_));
    varsayilan_ = new DpxOnayKutusu(false, QStringLiteral("Bu değerleri firmam için varsayılan yap"), {},
                                    [this](bool) { formuOku(); });
    varsayilan_->setObjectName(QStringLiteral("kupon-hizli-varsayilan"));
    f->addWidget(varsayilan_);
    hata_ = ssEtiket(QString(), 12, QFont::Medium, kirmizi600);
    hata_->setWordWrap(true);
    f->addWidget(hata_);
    // In the body, so the editor window holds everything beside it while it shows.
    const QPointer<KuponHizli> ben(this);
    bant_ = new BelirsizBant({.ad = QStringLiteral("kupon-hizli-belirsiz"),
                              .baslik = QStringLiteral("Sonuç belirsiz"),
                              .dugmeler = {{.etiket = kYenidenGonder,
                                            .ad = QStringLiteral("kupon-hizli-yeniden"),
                                            .eylem =
                                                [ben] {
                                                    if (ben)
                                                        ben->d_->yenidenGonder();
                                                },
                                            .birincil = true,
                                            .mesgulGosterir = true}}});
    f->addWidget(bant_);
    ilerleme_ = dpxMesgulCizgisi(3);
    f->addWidget(ilerleme_);
    baslikSonuc_ = ssEtiket(QString(), 13, QFont::Bold, gri900);
    f->addWidget(baslikSonuc_);
    kodlar_ = new QPlainTextEdit;
    kodlar_->setObjectName(QStringLiteral("kupon-hizli-kodlar"));
    kodlar_->setReadOnly(true);
    kodlar_->setMaximumHeight(160);
    QFont es(QStringLiteral("Consolas"));
    es.setStyleHint(QFont::Monospace);
    kodlar_->setFont(es);
    f->addWidget(kodlar_);
    dis->addWidget(govde);

    auto *alt = new QHBoxLayout;
    alt->setSpacing(8);
    alt->addStretch();
    kopyala_ = new DpxDugme({.etiket = QStringLiteral("Kodları kopyala"), .eylem = [this] {
                                 QGuiApplication::clipboard()->setText(d_->kodlar().join(u'\n'));
                                 dpxBildirim(this, QStringLiteral("Kodlar kopyalandı"));
                             }});
    csv_ = new DpxDugme({.etiket = QStringLiteral("CSV kaydet"), .eylem = [this] {
                             _csv();
                         }});
    csv_->setObjectName(QStringLiteral("kupon-hizli-csv"));
    for (DpxDugme *b : {kopyala_, csv_})
        alt->addWidget(b);
    dis->addLayout(alt);

    connect(d_, &KuponHizliDurumu::degisti, this, &KuponHizli::ciz);
    ciz();
}

void KuponHizli::formuOku() {
    // The fields are held while a generation is open; what it goes again with is what it was
    // sent with.
    if (d_->belirsiz)
        return;
    if (const std::optional<QString> t = tur_->gosterilen())
        d_->tur = *t;
    d_->deger = deger_->metin();
    d_->alt = alt_->metin();
    d_->bas = bas_->metin();
    d_->bit = bit_->metin();
    d_->sayi = sayi_->metin();
    d_->kisi = kisi_->metin();
    d_->baslik = baslik_->metin();
    d_->onek = onek_->metin();
    d_->varsayilanKaydet = varsayilan_->deger();
    degerEtiketi_->setText(d_->tur == u"1" ? QStringLiteral("İndirim (%)") : QStringLiteral("İndirim (₺)"));
    if (degerSatiri_)
        degerSatiri_->kuralAyarla(d_->degerKurali());
}

void KuponHizli::ciz() {
    const KuponHizliDurumu &d = *d_;
    // The form's texts follow the state (the defaults land after the window opened).
    const auto koy = [](DpxGirdi *g, const QString &m) {
        if (g->metin() != m)
            g->setMetin(m);
    };
    tur_->setDeger(d.tur);
    koy(deger_, d.deger);
    koy(alt_, d.alt);
    koy(bas_, d.bas);
    koy(bit_, d.bit);
    koy(sayi_, d.sayi);
    koy(kisi_, d.kisi);
    koy(baslik_, d.baslik);
    koy(onek_, d.onek);
    if (varsayilan_->deger() != d.varsayilanKaydet)
        varsayilan_->setDeger(d.varsayilanKaydet);
    degerEtiketi_->setText(d.tur == u"1" ? QStringLiteral("İndirim (%)") : QStringLiteral("İndirim (₺)"));
    if (degerSatiri_)
        degerSatiri_->kuralAyarla(d.degerKurali());
    tur_->setEnabled(!d.mesgul());
    // An open outcome is told by the band (which comes into view itself), a plain error by the
    // red line. A press's error or its new codes stand at the foot of the scrolled form: brought
    // into view.
    const QString duzHata = d.belirsiz ? QString() : d.hata;
    const bool yeniHata = !duzHata.isEmpty() && (hata_->isHidden() || hata_->text() != duzHata);
    hata_->setText(duzHata);
    hata_->setVisible(!duzHata.isEmpty());
    if (yeniHata)
        gorunureGetir(hata_);
    if (d.belirsiz) {
        const QString metin = (d.hata.isEmpty() ? QString() : d.hata + u'\n') + kBelirsizMetni;
        bant_->goster(metin, d.mesgul());
    } else {
        bant_->goster(QString(), false);
    }
    ilerleme_->setVisible(d.mesgul());
    const bool sonucVar = !d.sonuclar.isEmpty();
    baslikSonuc_->setText(QString::number(d.sonuclar.size()) + QStringLiteral(" kupon oluşturuldu"));
    baslikSonuc_->setVisible(sonucVar);
    const QString kodlar = d.kodlar().join(u'\n');
    if (kodlar_->toPlainText() != kodlar)
        kodlar_->setPlainText(kodlar);
    const bool yeniSonuc = sonucVar && kodlar_->isHidden();
    kodlar_->setVisible(sonucVar);
    if (yeniSonuc)
        gorunureGetir(kodlar_);
    const bool sonucDugmeleri = sonucVar && !d.mesgul();
    kopyala_->setVisible(sonucDugmeleri);
    csv_->setVisible(sonucDugmeleri);
}

bool KuponHizli::olusturulabilir() const {
    // Once codes are made only a generation cut by a lost answer goes again (the same ids).
    return d_->sonuclar.isEmpty() || d_->belirsiz;
}

void KuponHizli::olustur() {
    if (d_->mesgul() || !olusturulabilir())
        return;
    if (d_->belirsiz) {
        d_->yenidenGonder();
        return;
    }
    formuOku();
    d_->_olustur();
    // A refusal of the form, the same as the last one included.
    if (!d_->mesgul() && !d_->hata.isEmpty())
        gorunureGetir(hata_);
}

bool KuponHizli::kirli() const {
    return d_->belirsiz || (yazildi_ && d_->sonuclar.isEmpty());
}

QCoro::Task<> KuponHizli::_csv() {
    QPointer<KuponHizli> ben(this);
    if (d_->sonuclar.isEmpty())
        co_return;
    QString yol = kuponCsvYolSorucuProvider()(this, QStringLiteral("kuponlar-") + gun(d_->bugun()) +
                                                        QStringLiteral(".csv"));
    if (yol.isEmpty() || !ben)
        co_return;
    yol = kuponCsvYolu(yol);
    // Written whole or not at all: the old file stays when the write fails.
    QSaveFile dosya(yol);
    const QByteArray bayt = kuponCsvMetni(d_->sonuclar).toUtf8();
    QString hata;
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(bayt) != bayt.size() || !dosya.commit())
        hata = dosya.errorString();
    if (hata.isEmpty()) {
        dpxBildirim(this, QStringLiteral("CSV kaydedildi"), {.alt = yol});
        co_return;
    }
    QWidget *ust = this;
    co_await dpxHata(ust, QStringLiteral("Dosya kaydedilemedi"), hata);
}

namespace {

// The leave guard's question of the window: over an open generation, that closing leaves its
// outcome open; else the guard's own about typed input.
QCoro::Task<bool> kapatmaSorusu(QPointer<KuponHizli> k, QPointer<DpxFormPenceresi> p,
                                QPointer<FormBekcisi> girdiSorusu) {
    if (!k || !p || !girdiSorusu)
        co_return true;
    if (!k->durum()->belirsiz) {
        QCoro::Task<bool> soru = girdiSorusu->ayrilabilirMi();
        co_return co_await std::move(soru);
    }
    DpxOnayAyari onay;
    onay.metin = QStringLiteral("Son gönderilen kodların yanıtı alınamadı; oluşup oluşmadıkları bilinmiyor.");
    onay.maddeler = {
        QStringLiteral("Kapatırsanız sonuç açık kalır: kodlar oluşmuşsa Kuponlar listesinde görünür."),
        u'"' + KuponHizli::kYenidenGonder +
            QStringLiteral("\" oluşan kodları getirir, ikinci kez oluşturmaz.")};
    onay.tehlike = true;
    QWidget *ust = p;
    QCoro::Task<bool> soru = dpxOnay(ust, QStringLiteral("Kuponların sonucu belirsiz"),
                                     QStringLiteral("Yine de kapat"), std::move(onay));
    co_return co_await std::move(soru);
}

} // namespace

QCoro::Task<bool> kuponHizliPenceresi(QWidget *baglam, Kapsayici &oturum) {
    auto *kutu = new KuponHizli(kuponHizliIstemciProvider(oturum), QDate::currentDate());
    KuponHizliDurumu *d = kutu->durum();
    d->varsayilanlariYukle();
    // Esc, × and "Vazgeç" close with no value: whether coupons were made is kept apart.
    auto olustu = std::make_shared<bool>(false);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Hızlı kupon"),
                                          .govde = kutu,
                                          .enFazlaGenislik = 560,
                                          .birincilEtiket = QStringLiteral("Oluştur"),
                                          .mesgulEtiket = QStringLiteral("Oluşturuluyor…")});
    pencere->setObjectName(QStringLiteral("kupon-hizli-form"));
    pencere->birincilDugme()->setObjectName(QStringLiteral("kupon-hizli-olustur"));
    d->durumAyarla(&pencere->durum());
    const QPointer<KuponHizli> k(kutu);
    const QPointer<DpxFormPenceresi> p(pencere);
    pencere->kirliIslevAyarla([k] { return k && k->kirli(); });
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, kutu, [k] {
        if (k)
            k->olustur();
    });
    // The footer follows the stage: "Oluştur" over the form (and again after a lost answer),
    // "Kapat" alone over the codes made; nothing closes while a chunk is being made.
    const auto alt = [k, p, olustu] {
        if (!k || !p)
            return;
        KuponHizliDurumu *d = k->durum();
        // Codes that may have been made count: the opener reads its list again.
        *olustu = !d->sonuclar.isEmpty() || d->belirsiz;
        // While the outcome is open the band's resend is the only way on besides closing.
        if (k->olusturulabilir() && !d->belirsiz)
            p->birincilAyarla(QStringLiteral("Oluştur"), [k] {
                if (k)
                    k->olustur();
            });
        else
            p->birincilAyarla({}, {});
        p->vazgecEtiketiAyarla(*olustu ? QStringLiteral("Kapat") : QStringLiteral("Vazgeç"));
    };
    QObject::connect(d, &KuponHizliDurumu::degisti, pencere, alt);
    alt();
    // Closing over an open outcome says so; typed input gets the guard's own question.
    auto *girdiSorusu = new FormBekcisi(nullptr, pencere, pencere);
    girdiSorusu->kirliIslevAyarla([] { return true; });
    const QPointer<FormBekcisi> g(girdiSorusu);
    FormPenceresiAyari ayar;
    ayar.soru = [k, p, g] {
        return kapatmaSorusu(k, p, g);
    };
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere, std::move(ayar));
    co_return *olustu || sonuc.toBool();
}

} // namespace tarvix
