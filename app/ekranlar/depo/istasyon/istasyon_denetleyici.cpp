#include "app/ekranlar/depo/istasyon/istasyon_denetleyici.h"

#include "app/core/yerel_ayar.h"
#include "app/ekranlar/depo/depo_ayarlari.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QPointer>
#include <QTime>

#include <algorithm>

namespace tarvix {

namespace {

YerelAyar &ayarlar(Kapsayici &kapsayici) {
    YerelAyar *ayar = kapsayici.bul<YerelAyar>();
    return ayar ? *ayar : YerelAyar::instance();
}

std::optional<qint64> firmasi(Kapsayici &kapsayici) {
    const AuthNotifier *n = kapsayici.bul<AuthNotifier>();
    if (!n || n->state().status != AuthStatus::authenticated || !n->state().user)
        return std::nullopt;
    return n->state().user->companyId;
}

QCoro::Task<> depoyuSakla(YerelAyar &ayar, qint64 firma, qint64 depo) {
    co_await istasyonDepoAyarla(ayar, int(firma), int(depo));
}

// Only blanks and tabs at the ends: a scanner's other white space is part of what it read.
QString kirp(const QString &metin) {
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && (metin.at(bas) == u' ' || metin.at(bas) == u'\t'))
        ++bas;
    while (son > bas && (metin.at(son - 1) == u' ' || metin.at(son - 1) == u'\t'))
        --son;
    return metin.mid(bas, son - bas);
}

Json idYaDaBos(const std::optional<qint64> &id) {
    return id ? Json(*id) : Json("");
}

} // namespace

IstasyonDenetleyici::IstasyonDenetleyici(Kapsayici &oturum, std::optional<TransferKipi> transfer, Sorular sorular,
                                         QObject *ust)
    : QObject(ust), oturum_(oturum), transfer_(std::move(transfer)), sorular_(std::move(sorular)),
      firmaId_(firmasi(oturum)) {
    kronometre_.start();
    saat_ = [this] { return kronometre_.elapsed(); };
    if (firmaId_)
        if (const std::optional<int> depo = istasyonDepo(ayarlar(oturum_), int(*firmaId_)))
            depo_ = *depo;
    otoArama_.setSingleShot(true);
    otoArama_.setTimerType(Qt::PreciseTimer);
    otoArama_.setInterval(kOtoArama);
    connect(&otoArama_, &QTimer::timeout, this, [this] { ara(otoAramaMetni_); });
    connect(&istasyonIstegiProvider(oturum_), &IstasyonIstegiNotifier::istendi, this,
            &IstasyonDenetleyici::istekGeldi);
}

IstasyonDenetleyici::~IstasyonDenetleyici() = default;

void IstasyonDenetleyici::listeleriIzle(bool izle) {
    if (izle == listeler_.gecerli())
        return;
    if (!izle) {
        listeler_ = {};
        return;
    }
    listeler_ = istasyonListeleriProvider(oturum_).izle(0);
    connect(&listeler_.sinyal(), &SaglayiciSinyali::degisti, this, &IstasyonDenetleyici::degisti);
    Q_EMIT degisti();
}

const SaglayiciDurumu<IstasyonListeleri> *IstasyonDenetleyici::listeDurumu() const {
    return listeler_.gecerli() ? &listeler_.durum() : nullptr;
}

const IstasyonListeleri *IstasyonDenetleyici::listeler() const {
    const auto *d = listeDurumu();
    return d && d->deger ? &*d->deger : nullptr;
}

void IstasyonDenetleyici::listeleriYenile() {
    istasyonListeleriProvider(oturum_).yenile(0);
}

void IstasyonDenetleyici::transferAyarla(std::optional<TransferKipi> transfer) {
    transfer_ = std::move(transfer);
    Q_EMIT degisti();
}

void IstasyonDenetleyici::istekGeldi() {
    const std::optional<QString> &tip = istasyonIstegiProvider(oturum_).tip();
    if (!transfer_ && tip && (*tip == u"giris" || *tip == u"cikis"))
        tipSec(*tip);
    Q_EMIT odakIstendi(Odak::barkod);
}

void IstasyonDenetleyici::bildir(const QString &mesaj, const QString &alt, bool hata) {
    if (sorular_.bildirim)
        sorular_.bildirim(mesaj, alt, hata);
}

// ---- scanning

void IstasyonDenetleyici::barkodDegisti(const QString &metin) {
    barkodMetni_ = metin;
    const qint64 an = simdi();
    if (!sonDegisim_ || an - *sonDegisim_ >= kHizliTus.count())
        hizliTus_ = 0;
    else
        ++hizliTus_;
    sonDegisim_ = an;
    otoArama_.stop();
    // A scanner that ends its code without Enter is searched once it stops; a person typing
    // slower than a key per 40 ms never is.
    if (hizliTus_ >= 3 && metin.size() >= 4) {
        otoAramaMetni_ = metin;
        otoArama_.start();
    }
}

void IstasyonDenetleyici::barkodEnter() {
    otoArama_.stop();
    const QString metin = kirp(barkodMetni_);
    const qint64 an = simdi();
    if (!metin.isEmpty()) {
        sonTaramaEnter_ = an;
        ara(metin);
        return;
    }
    // A scanner that ends its code with CR LF sends a second Enter right after the first: by
    // then the product may be on screen already, and that Enter must not save it.
    if (sonTaramaEnter_ && an - *sonTaramaEnter_ < kHizliTus.count())
        return;
    if (urun_)
        kaydet();
}

QCoro::Task<> IstasyonDenetleyici::ara(QString metin, std::optional<qint64> kartId) {
    QPointer<IstasyonDenetleyici> ben(this);
    if (!kartId && urun_ && !metin.isEmpty() && (metin == urun_->barkod || metin == urun_->kod)) {
        // The chosen product again: one more of it, nothing asked of the server.
        barkodMetni_.clear();
        miktarAyarla(miktar_ + 1);
        parlama_ = true;
        Q_EMIT degisti();
        QTimer::singleShot(kParlama, this, [this] {
            parlama_ = false;
            Q_EMIT degisti();
        });
        co_return;
    }
    const int no = ++aramaSayaci_;
    sonAranan_ = metin;
    barkodMetni_.clear();
    araniyor_ = true;
    Q_EMIT degisti();
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    std::optional<KartCozumu> cozum;
    try {
        cozum = co_await istemci.kartCoz(metin, kartId);
    } catch (...) {
    }
    // A newer scan has overtaken this one: its answer and its spinner are the newer one's.
    if (!ben || no != aramaSayaci_)
        co_return;
    araniyor_ = false;
    if (!cozum) {
        barkodMetni_ = sonAranan_;
        Q_EMIT degisti();
        bildir(QStringLiteral("Barkod sorgulanamadı"), QStringLiteral("Bağlantıyı kontrol edip tekrar deneyin."),
               true);
        co_return;
    }
    if (cozum->coklu()) {
        urunuTemizle();
        adaylar_ = cozum->adaylar;
        sonuc_ = Sonuc::coklu;
        Q_EMIT degisti();
        Q_EMIT gorunurYapIstendi(Hedef::sonucKutusu);
    } else if (!cozum->kart) {
        urunuTemizle();
        bulunamayan_ = metin;
        sonuc_ = Sonuc::bulunamadi;
        Q_EMIT degisti();
        Q_EMIT odakIstendi(Odak::barkod);
        Q_EMIT gorunurYapIstendi(Hedef::sonucKutusu);
    } else {
        urunuGoster(*cozum->kart);
    }
}

void IstasyonDenetleyici::urunuGoster(const DepoKarti &kart) {
    urun_.reset();
    adaylar_.clear();
    uyariTemizle();
    urun_ = kart;
    sonuc_ = Sonuc::bulundu;
    miktar_ = 1;
    miktarMetni_ = QStringLiteral("1");
    fiyatMetni_ = kart.birimMaliyet > 0 ? dpxSayiYaz(kart.birimMaliyet) : QString();
    Q_EMIT degisti();
    Q_EMIT odakIstendi(Odak::barkod);
    Q_EMIT gorunurYapIstendi(Hedef::kaydetDugmesi);
}

void IstasyonDenetleyici::urunuTemizle() {
    urun_.reset();
    adaylar_.clear();
    sonuc_ = Sonuc::yok;
    uyariTemizle();
    Q_EMIT degisti();
}

QCoro::Task<> IstasyonDenetleyici::yeniUrunEkle() {
    QPointer<IstasyonDenetleyici> ben(this);
    if (!sorular_.yeniUrun)
        co_return;
    const auto pencere = sorular_.yeniUrun;
    QString barkod = bulunamayan_;
    const std::optional<qint64> id = co_await pencere(std::move(barkod));
    if (!ben || !id)
        co_return;
    if (sorular_.kaydedildi)
        sorular_.kaydedildi();
    if (*id < 1) {
        urunuTemizle();
        Q_EMIT odakIstendi(Odak::barkod);
        co_return;
    }
    co_await ara(QString(), *id);
}

// ---- the header

void IstasyonDenetleyici::tipSec(const QString &tip) {
    tip_ = tip;
    baslikAcik_ = true;
    uyariTemizle();
    Q_EMIT degisti();
}

void IstasyonDenetleyici::baslikAc() {
    baslikAcik_ = true;
    Q_EMIT degisti();
}

bool IstasyonDenetleyici::baslikKapat() {
    if (!giris() && !transfer_ && neden_.trimmed().isEmpty()) {
        bildir(QStringLiteral("Çıkışta neden zorunlu"),
               QStringLiteral("Malın neden çıktığını yazmadan okutmaya geçemezsiniz."), true);
        Q_EMIT odakIstendi(Odak::neden);
        return false;
    }
    baslikAcik_ = false;
    Q_EMIT degisti();
    Q_EMIT odakIstendi(Odak::barkod);
    return true;
}

void IstasyonDenetleyici::cariMetniDegisti(const QString &metin) {
    cariMetni_ = metin;
    cariId_.reset();
    Q_EMIT degisti();
}

void IstasyonDenetleyici::cariSec(const CariSecenegi &cari) {
    cariMetni_ = cari.ad;
    cariId_ = cari.id;
    Q_EMIT degisti();
}

void IstasyonDenetleyici::faturaModuSec(const QString &mod) {
    faturaModu_ = mod;
    if (mod == u"elle") {
        eFaturaId_.reset();
        faturaMetni_.clear();
    } else {
        belgeNo_.clear();
    }
    Q_EMIT degisti();
}

void IstasyonDenetleyici::faturaMetniDegisti(const QString &metin) {
    faturaMetni_ = metin;
    eFaturaId_.reset();
    Q_EMIT degisti();
}

void IstasyonDenetleyici::faturaSec(const FaturaSecenegi &fatura) {
    faturaMetni_ = fatura.faturaNo;
    eFaturaId_ = fatura.id;
    if (fatura.cariId && !fatura.cariAd.isEmpty() && !cariId_) {
        cariMetni_ = fatura.cariAd;
        cariId_ = fatura.cariId;
    }
    Q_EMIT degisti();
}

void IstasyonDenetleyici::belgeNoDegisti(const QString &metin) {
    belgeNo_ = metin;
    Q_EMIT degisti();
}

void IstasyonDenetleyici::maliyetGuncelleAyarla(bool evet) {
    maliyetGuncelle_ = evet;
    Q_EMIT degisti();
}

void IstasyonDenetleyici::nedenDegisti(const QString &metin) {
    neden_ = metin;
    Q_EMIT degisti();
}

void IstasyonDenetleyici::kimeVerildiDegisti(const QString &metin) {
    kimeVerildi_ = metin;
    Q_EMIT degisti();
}

void IstasyonDenetleyici::verilisYeriSec(std::optional<qint64> id) {
    verilisYeriId_ = id;
    Q_EMIT degisti();
}

void IstasyonDenetleyici::projeSec(std::optional<qint64> id) {
    projeId_ = id;
    Q_EMIT degisti();
}

void IstasyonDenetleyici::teslimAlanDegisti(const QString &metin) {
    teslimAlan_ = metin;
    Q_EMIT degisti();
}

QCoro::Task<> IstasyonDenetleyici::yeniVerilisYeri() {
    QPointer<IstasyonDenetleyici> ben(this);
    if (!sorular_.verilisYeriAdi)
        co_return;
    const auto sor = sorular_.verilisYeriAdi;
    const std::optional<QString> ad = co_await sor();
    if (!ben || !ad || ad->isEmpty())
        co_return;
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    QString yeniAd = *ad;
    std::optional<IdAd> yer;
    std::exception_ptr hata;
    try {
        yer = co_await istemci.verilisYeriKaydet(std::move(yeniAd));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (!yer) {
        if (sorular_.hata)
            sorular_.hata(QStringLiteral("Veriliş yeri eklenemedi"), depoHataMetni(hata));
        co_return;
    }
    const bool var = std::any_of(eklenenVerilisYerleri_.begin(), eklenenVerilisYerleri_.end(),
                                 [&](const IdAd &y) { return y.id == yer->id; });
    if (!var)
        eklenenVerilisYerleri_.append(*yer);
    verilisYeriId_ = yer->id;
    Q_EMIT degisti();
    bildir(QStringLiteral("Veriliş yeri eklendi"), yer->ad);
}

std::optional<qint64> IstasyonDenetleyici::seciliDepo() const {
    const IstasyonListeleri *l = listeler();
    if (!l || l->depolar.isEmpty())
        return std::nullopt;
    if (depo_)
        for (const IdAd &d : l->depolar)
            if (d.id == *depo_)
                return d.id;
    return l->depolar.first().id;
}

void IstasyonDenetleyici::depoSec(std::optional<qint64> depoId) {
    if (!depoId)
        return;
    depo_ = depoId;
    uyariTemizle();
    // The choice belongs to the company on this computer; the other companies' stay.
    if (firmaId_)
        depoyuSakla(ayarlar(oturum_), *firmaId_, *depoId);
    Q_EMIT degisti();
}

QString IstasyonDenetleyici::depoAdi() const {
    const IstasyonListeleri *l = listeler();
    const std::optional<qint64> depo = seciliDepo();
    if (!l || l->depolar.size() < 2 || !depo)
        return {};
    for (const IdAd &d : l->depolar)
        if (d.id == *depo)
            return d.ad;
    return {};
}

std::optional<qint64> IstasyonDenetleyici::stokDeposu() const {
    return transfer_ ? transfer_->cikisDepoId : seciliDepo();
}

QList<IdAd> IstasyonDenetleyici::verilisYerleri() const {
    const IstasyonListeleri *l = listeler();
    QList<IdAd> liste = l ? l->verilisYerleri : QList<IdAd>();
    const QList<IdAd> sunucudakiler = liste;
    for (const IdAd &y : eklenenVerilisYerleri_)
        if (std::none_of(sunucudakiler.begin(), sunucudakiler.end(), [&](const IdAd &o) { return o.id == y.id; }))
            liste.append(y);
    return liste;
}

QString IstasyonDenetleyici::baslikOzeti() const {
    QStringList parcalar;
    if (giris()) {
        if (const QString cari = cariMetni_.trimmed(); !cari.isEmpty())
            parcalar << cari;
        const QString fatura = (eFaturaId_ ? faturaMetni_ : belgeNo_).trimmed();
        if (!fatura.isEmpty())
            parcalar << QStringLiteral("Fatura: ") + fatura;
        if (maliyetGuncelle_)
            parcalar << QStringLiteral("maliyet güncellenir");
    } else {
        if (const QString n = neden_.trimmed(); !n.isEmpty())
            parcalar << n;
        if (const QString k = kimeVerildi_.trimmed(); !k.isEmpty())
            parcalar << QStringLiteral("→ ") + k;
        if (verilisYeriId_)
            for (const IdAd &y : verilisYerleri())
                if (y.id == *verilisYeriId_) {
                    parcalar << QStringLiteral("@ ") + y.ad;
                    break;
                }
    }
    if (const QString depo = depoAdi(); !depo.isEmpty())
        parcalar << depo;
    return parcalar.isEmpty() ? QStringLiteral("Başlık boş — doldurmak için tıklayın")
                              : parcalar.join(QStringLiteral(" · "));
}

// ---- the line

void IstasyonDenetleyici::uyariTemizle() {
    uyariGosterildi_ = false;
    uyari_.reset();
}

void IstasyonDenetleyici::miktarAyarla(double miktar) {
    miktar_ = std::max(0.0, miktar);
    miktarMetni_ = dpxSayiYaz(miktar_);
    uyariTemizle();
    Q_EMIT degisti();
}

void IstasyonDenetleyici::miktarMetniDegisti(const QString &metin) {
    miktarMetni_ = metin;
    miktar_ = dpxSayiOku(metin).value_or(0);
    uyariTemizle();
    Q_EMIT degisti();
}

void IstasyonDenetleyici::fiyatMetniDegisti(const QString &metin) {
    fiyatMetni_ = metin;
    Q_EMIT degisti();
}

void IstasyonDenetleyici::kdvDahilAyarla(bool dahil) {
    kdvDahil_ = dahil;
    Q_EMIT degisti();
}

std::optional<IstasyonDenetleyici::FiyatNotu> IstasyonDenetleyici::fiyatNotu() const {
    if (!urun_)
        return std::nullopt;
    const double oran = urun_->kdvOrani;
    const double fiyat = dpxSayiOku(fiyatMetni_).value_or(0);
    if (fiyat == 0) {
        if (oran > 0)
            return FiyatNotu{QStringLiteral("Ürün KDV oranı: %") + dpxSay(oran), {}, {}};
        return std::nullopt;
    }
    const double net = kdvDahil_ && oran > 0 ? fiyat / (1 + oran / 100) : fiyat;
    return FiyatNotu{QStringLiteral("KDV %") + dpxSay(oran) + QStringLiteral(" · "),
                     QStringLiteral("net ") + dpxSay(net),
                     (kdvDahil_ ? QStringLiteral(" (girilen KDV dahil)") : QString()) +
                         QStringLiteral(" — karta bu değer yazılır")};
}

QString IstasyonDenetleyici::stokSatiri() const {
    if (!urun_)
        return {};
    const QString etiket = transfer_ ? QStringLiteral("Çıkış deposunda") : QStringLiteral("Bu depoda");
    const std::optional<qint64> depo = stokDeposu();
    const double burada = depo ? urun_->depodaki(*depo) : 0;
    const QString birim = urun_->birim;
    if (urun_->depolar.size() < 2)
        return etiket + QStringLiteral(": ") + dpxSay(burada) + u' ' + birim;
    double toplam = 0;
    for (const KartDepoBakiyesi &b : urun_->depolar)
        toplam += b.miktar;
    return etiket + QStringLiteral(": ") + dpxSay(burada) + QStringLiteral(" · ") +
           QString::number(urun_->depolar.size()) + QStringLiteral(" depoda toplam: ") + dpxSay(toplam) + u' ' +
           birim;
}

Json IstasyonDenetleyici::govde() const {
    Json g = Json::object();
    g["kaynak"] = "istasyon";
    g["kart_id"] = urun_ ? urun_->id : 0;
    g["tip"] = giris() ? "giris" : "cikis";
    g["miktar"] = dpxSayiYaz(miktar_).toStdString();
    if (const std::optional<qint64> depo = stokDeposu())
        g["depo_id"] = *depo;
    g["neden"] = giris() ? std::string() : neden_.trimmed().toStdString();
    if (giris()) {
        g["cari_id"] = idYaDaBos(cariId_);
        g["e_fatura_id"] = idYaDaBos(eFaturaId_);
        g["belge_no"] = eFaturaId_ ? std::string() : belgeNo_.trimmed().toStdString();
        if (const std::optional<double> fiyat = dpxSayiOku(fiyatMetni_)) {
            g["birim_maliyet"] = dpxSayiYaz(*fiyat).toStdString();
            g["kdv_dahil"] = kdvDahil_ ? 1 : 0;
            g["kdv_orani"] = urun_ ? urun_->kdvOrani : 0.0;
            g["maliyet_guncelle"] = maliyetGuncelle_ ? 1 : 0;
        }
    } else {
        g["kime_verildi"] = kimeVerildi_.trimmed().toStdString();
        g["verilis_yeri_id"] = idYaDaBos(verilisYeriId_);
        g["proje_id"] = idYaDaBos(projeId_);
        g["teslim_alan"] = teslimAlan_.trimmed().toStdString();
    }
    return g;
}

QString IstasyonDenetleyici::satirOzeti(const DepoKarti &kart, double miktar) const {
    return kart.ad + QStringLiteral(" · ") + dpxSay(miktar) + u' ' + kart.birim;
}

void IstasyonDenetleyici::sonaEkle(const KayitliHareket &hareket) {
    sonlar_.prepend(hareket);
    while (sonlar_.size() > kSonlar)
        sonlar_.removeLast();
}

QString IstasyonDenetleyici::islemKimligi(const Json &govde) {
    // The same write as the one whose answer was lost goes under its id: the server answers it
    // with that first answer and records nothing twice.
    if (!bekleyenGovde_ || *bekleyenGovde_ != govde) {
        bekleyenGovde_ = govde;
        bekleyenKimlik_ = depoIslemIdUret();
    }
    return bekleyenKimlik_;
}

QCoro::Task<> IstasyonDenetleyici::kaydet() {
    if (transfer_) {
        co_await transfereEkle();
        co_return;
    }
    if (kaydediliyor_)
        co_return;
    if (!urun_ || !listeler()) {
        bildir(QStringLiteral("Önce ürün okutun"), {}, true);
        Q_EMIT odakIstendi(Odak::barkod);
        co_return;
    }
    if (!(miktar_ > 0)) {
        bildir(QStringLiteral("Geçerli bir miktar girin"), {}, true);
        Q_EMIT odakIstendi(Odak::miktar);
        co_return;
    }
    if (!giris() && neden_.trimmed().isEmpty()) {
        baslikAcik_ = true;
        Q_EMIT degisti();
        bildir(QStringLiteral("Çıkış hareketinde neden zorunlu"), {}, true);
        Q_EMIT odakIstendi(Odak::neden);
        co_return;
    }
    if (!giris() && !uyariGosterildi_) {
        const std::optional<qint64> depo = stokDeposu();
        const double stok = depo ? urun_->depodaki(*depo) : 0;
        if (stok < miktar_) {
            uyariGosterildi_ = true;
            uyari_ = QStringLiteral("Bu depoda ") + dpxSay(stok) + QStringLiteral(" var, ") + dpxSay(miktar_) +
                     QStringLiteral(" çıkıyorsunuz. Onaylıyorsanız Kaydet'e tekrar basın.");
            Q_EMIT degisti();
            // The warning stands just above the button: both must be seen before the second press.
            Q_EMIT gorunurYapIstendi(Hedef::kaydetDugmesi);
            co_return;
        }
    }
    QPointer<IstasyonDenetleyici> ben(this);
    Json body = govde();
    QString kimlik = islemKimligi(body);
    const DepoKarti kart = *urun_;
    const double miktar = miktar_;
    kaydediliyor_ = true;
    Q_EMIT degisti();
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    std::optional<DepoHareketSonucu> sonuc;
    std::exception_ptr hata;
    try {
        sonuc = co_await istemci.hareketKaydet(std::move(body), std::move(kimlik));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    if (!sonuc) {
        const bool belirsiz = depoBelirsiz(hata);
        // A certain failure recorded nothing: whatever is sent next is a write of its own.
        if (!belirsiz)
            bekleyenGovde_.reset();
        Q_EMIT degisti();
        bildir(depoHataMetni(hata), {}, true);
        if (belirsiz && sorular_.kaydedildi)
            sorular_.kaydedildi();
        co_return;
    }
    bekleyenGovde_.reset();
    sonaEkle(sonuc->hareket);
    bildir(sonuc->mesaj.isEmpty() ? QStringLiteral("Kaydedildi") : sonuc->mesaj, satirOzeti(kart, miktar));
    if (sorular_.kaydedildi)
        sorular_.kaydedildi();
    if (!ben)
        co_return;
    if (baslikAcik_)
        baslikKapat();
    urunuTemizle();
    barkodMetni_.clear();
    Q_EMIT degisti();
    Q_EMIT odakIstendi(Odak::barkod);
}

QCoro::Task<> IstasyonDenetleyici::transfereEkle() {
    if (kaydediliyor_)
        co_return;
    if (transfer_->transferId <= 0) {
        bildir(QStringLiteral("Önce bir transfer açın"),
               QStringLiteral("Çıkış ve hedef deposu belirlenmiş bir sevkiyat gerekiyor."), true);
        co_return;
    }
    if (!transfer_->acik) {
        bildir(QStringLiteral("Bu transfer kapanmış, kalem eklenemez."), {}, true);
        co_return;
    }
    if (!urun_) {
        bildir(QStringLiteral("Önce ürün okutun"), {}, true);
        Q_EMIT odakIstendi(Odak::barkod);
        co_return;
    }
    if (!(miktar_ > 0)) {
        bildir(QStringLiteral("Geçerli bir miktar girin"), {}, true);
        Q_EMIT odakIstendi(Odak::miktar);
        co_return;
    }
    QPointer<IstasyonDenetleyici> ben(this);
    const DepoKarti kart = *urun_;
    const double miktar = miktar_;
    const qint64 transferId = transfer_->transferId;
    const Json imza{{"transfer_id", transferId}, {"kart_id", kart.id}, {"miktar", miktar}, {"mod", "ekle"}};
    QString kimlik = islemKimligi(imza);
    kaydediliyor_ = true;
    Q_EMIT degisti();
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    QString mod = QStringLiteral("ekle");
    std::exception_ptr hata;
    try {
        co_await istemci.transferKalemi(kart.id, std::move(mod), transferId, miktar, std::move(kimlik));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    if (hata) {
        const bool belirsiz = depoBelirsiz(hata);
        if (!belirsiz)
            bekleyenGovde_.reset();
        Q_EMIT degisti();
        bildir(depoHataMetni(hata), {}, true);
        if (belirsiz && sorular_.kaydedildi)
            sorular_.kaydedildi();
        co_return;
    }
    bekleyenGovde_.reset();
    sonaEkle({.saat = QTime::currentTime().toString(QStringLiteral("HH:mm")),
              .tip = QStringLiteral("transfer"),
              .kartAd = kart.ad,
              .miktar = miktar});
    bildir(QStringLiteral("Transfere eklendi"), satirOzeti(kart, miktar));
    if (sorular_.kaydedildi)
        sorular_.kaydedildi();
    if (!ben)
        co_return;
    urunuTemizle();
    barkodMetni_.clear();
    Q_EMIT degisti();
    Q_EMIT odakIstendi(Odak::barkod);
}

} // namespace tarvix
