#include "app/ekranlar/ayarlar/ekran/web_servis_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/veri/dis_erisim_kayitlari.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using Akis = YazmaAkisi<Json, DisHata>;
using Kayit = FormKaydi<Json, DisHata>;

const QString kYeniAnahtar = QStringLiteral("webservis:yeni");

QLabel *kirmizi(const QString &m) {
    auto *l = dis::metin(m);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    return l;
}

QString govdeMetni(const Json &g, const char *a) {
    return azS(azAlan(g, a));
}

// The read-back of an open create: the list holds a user of that name and e-mail. Its secret was
// answered once, to the lost reply, so the result carries none.
QCoro::Task<std::optional<Json>> listedeBul(ModulAktarim aktarim, QString ad, QString eposta) {
    ModulIstegi istek{.yol = QStringLiteral("/web-servis")};
    const Json veri = co_await aktarim.veri(std::move(istek));
    for (const Json &k : azL(azAlan(veri, "kullanicilar")))
        if (azS(azAlan(k, "ad")) == ad && azS(azAlan(k, "eposta")).compare(eposta, Qt::CaseInsensitive) == 0)
            co_return Json{{"message", "Kullanıcı kaydedildi."},
                           {"data", {{"client_id", azS(azAlan(k, "client_id")).toStdString()}}}};
    co_return std::nullopt;
}

} // namespace

KullaniciPenceresi::KullaniciPenceresi(Kapsayici &oturum, Json gruplar, std::optional<Json> kullanici,
                                       QWidget *ust)
    : KullaniciPenceresi(oturum, std::move(gruplar), std::move(kullanici), ust, new QWidget) {}

KullaniciPenceresi::KullaniciPenceresi(Kapsayici &oturum, Json gruplar, std::optional<Json> kullanici,
                                       QWidget *ust, QWidget *govde)
    : DpxFormPenceresi({.baslik = kullanici ? QStringLiteral("Kullanıcıyı düzenle")
                                            : QStringLiteral("Yeni web servis kullanıcısı"),
                        .govde = govde,
                        .enFazlaGenislik = 640},
                       ust),
      oturum_(oturum) {
    setObjectName(QStringLiteral("KullaniciPenceresi"));
    const Json k = kullanici.value_or(Json::object());
    if (kullanici)
        id_ = azI(azAlan(k, "id"));
    auto *d = dpxDikeyDuzen(govde, 12);
    ad_ = new DpxGirdi({.metin = azS(azAlan(k, "ad")), .otomatikOdak = true});
    ad_->setObjectName(QStringLiteral("ws-ad"));
    eposta_ = new DpxGirdi({.metin = azS(azAlan(k, "eposta"))});
    eposta_->setObjectName(QStringLiteral("ws-eposta"));
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Ad"), true, ad_),
                              new DpxAlan(QStringLiteral("E-posta"), false, eposta_)));
    const Json &kapsamlar = azAlan(k, "kapsamlar");
    if (kapsamlar.is_array())
        for (const Json &s : kapsamlar)
            if (!secili_.contains(azS(s)))
                secili_ << azS(s);
    ilkSecili_ = secili_;
    auto *izinler = new QWidget;
    auto *iz = dpxDikeyDuzen(izinler, 4);
    for (const auto &[grup, liste] : wsKapsamGruplari(Json{{"kapsam_gruplari", gruplar}})) {
        auto *b = dis::metin(grup);
        QFont f = b->font();
        f.setWeight(QFont::DemiBold);
        b->setFont(f);
        iz->addWidget(b);
        for (const auto &[anahtar, etiket] : liste) {
            const QString a = anahtar;
            auto *kutu = new DpxOnayKutusu(secili_.contains(a), etiket, QString(),
                                           [this, a](bool acik) { kapsamSec(a, acik); });
            kutu->setObjectName(QStringLiteral("ws-kapsam-") + a);
            kutular_.append({a, kutu});
            iz->addWidget(kutu);
        }
    }
    d->addWidget(new DpxAlan(QStringLiteral("İzinler"), true, izinler));
    ip_ = new QPlainTextEdit(azS(azAlan(k, "ip_listesi")));
    ip_->setObjectName(QStringLiteral("ws-ip"));
    QFont mono(QStringLiteral("Consolas"));
    mono.setStyleHint(QFont::Monospace);
    ip_->setFont(mono);
    ip_->setPlaceholderText(QStringLiteral("Boş bırakılırsa her IP. Satır başına bir adres ya da CIDR."));
    const int satir = ip_->fontMetrics().lineSpacing();
    ip_->setMinimumHeight(satir * 2 + 14);
    ip_->setMaximumHeight(satir * 4 + 14);
    d->addWidget(new DpxAlan(QStringLiteral("İzinli IP adresleri"), false, ip_));

    belirsizBandi_ = new QWidget;
    belirsizBandi_->setObjectName(QStringLiteral("ws-belirsiz"));
    auto *bant = dpxDikeyDuzen(belirsizBandi_);
    belirsizMetni_ = dis::metin({});
    belirsizMetni_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber800)));
    bant->addWidget(belirsizMetni_);
    auto *say = new DpxDugme({.etiket = QStringLiteral("Kaydedildi say"), .eylem = [this] {
                                  kaydedildiSay();
                              }});
    say->setObjectName(QStringLiteral("ws-kaydedildi-say"));
    bant->addWidget(say, 0, Qt::AlignLeft);
    belirsizBandi_->hide();
    d->addWidget(belirsizBandi_);
    hata_ = kirmizi({});
    hata_->setObjectName(QStringLiteral("ws-hata"));
    hata_->hide();
    d->addWidget(hata_);

    const QString ilkAd = ad_->metin(), ilkEposta = eposta_->metin(), ilkIp = ip_->toPlainText();
    kirliIslevAyarla([this, ilkAd, ilkEposta, ilkIp] {
        return ad_->metin() != ilkAd || eposta_->metin() != ilkEposta || ip_->toPlainText() != ilkIp ||
               secili_ != ilkSecili_;
    });
    connect(this, &DpxFormPenceresi::kaydetIstendi, this, [this] { kaydet(); });

    if (!id_) {
        const ModulAktarim aktarim = oturum_.al<AzIstemci>().aktarim();
        Akis::GovdeliSonuclandirma geriOku = [aktarim](QString, Json g) {
            return listedeBul(aktarim, govdeMetni(g, "ad"), govdeMetni(g, "eposta"));
        };
        akis_ = new Akis({}, std::move(geriOku), YazmaAkisiAyari{.otomatikTekrar = 0}, this);
        akis_->bekleyenDosyasiAyarla(dis::bekleyenler(oturum_), kYeniAnahtar);
        // A create left open by an earlier session comes back with its fields, still open.
        const bool geldi = akis_->bekleyeniGeriYukle([aktarim](const Json &g) {
            return Akis::Gonderim([aktarim, g](QString kimlik) {
                return disZarfGonder(aktarim, QStringLiteral("/web-servis/kaydet"), g, std::move(kimlik));
            });
        });
        if (geldi && akis_->govde()) {
            const Json &g = *akis_->govde();
            ad_->setMetin(govdeMetni(g, "ad"));
            eposta_->setMetin(govdeMetni(g, "eposta"));
            ip_->setPlainText(govdeMetni(g, "ip_listesi"));
            secili_.clear();
            if (azAlan(g, "kapsamlar").is_array())
                for (const Json &s : g["kapsamlar"])
                    secili_ << azS(s);
            for (const auto &[a, kutu] : kutular_)
                kutu->setDeger(secili_.contains(a));
            belirsizMetni_->setText(QStringLiteral(
                "Önceki oturumda başlatılan kullanıcı kaydının sonucu belli değil. Kullanıcı listede varsa "
                "\"Kaydedildi say\"; yoksa \"Tekrar dene\" aynı kaydı aynı işlem numarasıyla gönderir."));
        }
        connect(akis_, &YazmaAkisiTemeli::degisti, this, &KullaniciPenceresi::belirsizCiz);
        belirsizCiz();
    }
}

KullaniciPenceresi::~KullaniciPenceresi() = default;

void KullaniciPenceresi::kapsamSec(const QString &anahtar, bool acik) {
    if (acik && !secili_.contains(anahtar))
        secili_ << anahtar;
    if (!acik)
        secili_.removeAll(anahtar);
    for (const auto &[a, kutu] : kutular_)
        if (a == anahtar)
            kutu->setDeger(acik);
}

QString KullaniciPenceresi::hataMetni() const {
    return hata_->isHidden() ? QString() : hata_->text();
}

bool KullaniciPenceresi::belirsiz() const {
    return akis_ && akis_->asama() == YazmaAsamasi::belirsiz;
}

void KullaniciPenceresi::hataAyarla(const QString &m) {
    hata_->setText(m);
    hata_->setVisible(!m.isEmpty());
}

void KullaniciPenceresi::belirsizCiz() {
    const bool acik = belirsiz();
    belirsizBandi_->setVisible(acik);
    birincilAyarla(acik ? QStringLiteral("Tekrar dene") : QStringLiteral("Kaydet"), [this] { kaydet(); });
    if (acik && belirsizMetni_->text().isEmpty())
        belirsizMetni_->setText(QStringLiteral(
            "Kaydın sonucu belli değil. Kullanıcı listede görünüyorsa \"Kaydedildi say\"; görünmüyorsa "
            "\"Tekrar dene\" aynı kaydı aynı işlem numarasıyla gönderir, ikinci bir kullanıcı oluşmaz."));
    if (!acik)
        belirsizMetni_->clear();
}

Json KullaniciPenceresi::govde() const {
    return wsKullaniciGovdesi(id_, ad_->metin(), eposta_->metin(), secili_, ip_->toPlainText());
}

QCoro::Task<> KullaniciPenceresi::kaydet() {
    if (durum().mesgul() || bitti() || (akis_ && akis_->sorguluyor()))
        co_return;
    QPointer<KullaniciPenceresi> ben(this);
    const ModulAktarim aktarim = oturum_.al<AzIstemci>().aktarim();
    if (!belirsiz()) {
        if (const auto h = wsKullaniciDenetle(ad_->metin(), eposta_->metin(), secili_)) {
            hataAyarla(*h);
            co_return;
        }
    }
    hataAyarla({});
    Kayit::Yazma yazma;
    Akis *akis = akis_;
    if (belirsiz()) {
        // Only the same create goes again, under its id.
        yazma = [akis] {
            return akis->tekrarDene();
        };
    } else if (akis_) {
        const Json g = govde();
        Akis::Gonderim gonderim = [aktarim, g](QString kimlik) {
            return disZarfGonder(aktarim, QStringLiteral("/web-servis/kaydet"), g, std::move(kimlik));
        };
        yazma = [akis, g, gonderim] {
            return akis->yaz(g, gonderim);
        };
    } else {
        // An edit is repeat-safe: the same values again change nothing.
        const Json g = govde();
        yazma = [aktarim, g] {
            return formIstegi(disZarfGonder(aktarim, QStringLiteral("/web-servis/kaydet"), g, QString()));
        };
    }
    Kayit::Ayar ayar{.akis = akis_,
                     .bulunamayanSerbest = false,
                     .reddet = [ben](const QString &metin, const std::optional<DisHata> &) {
                         if (ben)
                             ben->hataAyarla(metin.isEmpty() ? kDisGenelHata : metin);
                     }};
    QCoro::Task<Kayit::Sonuc> kayit = Kayit::kaydet(durum(), std::move(yazma), std::move(ayar));
    const Kayit::Sonuc s = co_await std::move(kayit);
    if (!ben || s.gonderilmedi)
        co_return;
    if (s.sonuc) {
        sonuc_ = WsKayitSonucu{
            .zarf = *s.sonuc, .ad = ad_->metin().trimmed(), .eposta = eposta_->metin().trimmed()};
        bitir(true);
    } else if (s.belirsiz) {
        belirsizCiz();
    }
}

QCoro::Task<> KullaniciPenceresi::kaydedildiSay() {
    if (!belirsiz() || durum().mesgul())
        co_return;
    QPointer<KullaniciPenceresi> ben(this);
    co_await akis_->kaydedildiSay();
    if (!ben)
        co_return;
    sonuc_ = WsKayitSonucu{
        .zarf = std::nullopt, .ad = ad_->metin().trimmed(), .eposta = eposta_->metin().trimmed()};
    bitir(true);
}

QCoro::Task<std::optional<WsKayitSonucu>> KullaniciPenceresi::ac(QWidget *baglam, Kapsayici &oturum,
                                                                 Json kapsamGruplari,
                                                                 std::optional<Json> kullanici) {
    auto *p = new KullaniciPenceresi(oturum, std::move(kapsamGruplari), std::move(kullanici));
    QPointer<KullaniciPenceresi> bekci(p);
    const QVariant son = co_await formPenceresiAc(baglam, p);
    if (!son.isValid() || !bekci)
        co_return std::nullopt;
    co_return bekci->sonuc();
}

QCoro::Task<std::optional<bool>> wsYenilemeSor(QWidget *baglam) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde);
    d->addWidget(
        dis::metin(QStringLiteral("Eski anahtar 24 saat daha çalışabilir ya da hemen kapatılabilir.")));
    auto *pencere = new DpxPencere({.baslik = QStringLiteral("Anahtar yenilensin mi?"),
                                    .govde = govde,
                                    .enFazlaGenislik = 480,
                                    .birincilEylem = [govde] { dpxDiyalogKapat(govde, false); },
                                    .birincilEtiket = QStringLiteral("24 saat çalışsın"),
                                    .kapatIstendi = {}});
    if (QWidget *b = pencere->findChild<QWidget *>(QStringLiteral("birincil")))
        b->setObjectName(QStringLiteral("ws-yenile-24"));
    auto *hemen = new DpxDugme({.etiket = QStringLiteral("Eskiyi hemen kapat"),
                                .eylem = [govde] { dpxDiyalogKapat(govde, true); },
                                .tehlike = true});
    hemen->setObjectName(QStringLiteral("ws-yenile-hemen"));
    d->addWidget(hemen, 0, Qt::AlignRight);
    const DpxDiyalogAyari ayar{.disariTiklaKapatir = false, .kapatmaIzni = {}};
    const QVariant v = co_await dpxDiyalogAc(baglam, pencere, ayar);
    if (!v.isValid())
        co_return std::nullopt;
    co_return v.toBool();
}

AnahtarPenceresi::AnahtarPenceresi(const QString &mesaj, const Json &data, QWidget *ust)
    : DpxPencere({.baslik = mesaj,
                  .govde = new QWidget,
                  .enFazlaGenislik = 640,
                  .birincilEylem = {},
                  .birincilEtiket = {},
                  .kapatIstendi = {}},
                 ust) {
    setObjectName(QStringLiteral("AnahtarPenceresi"));
    birincilAyarla(QStringLiteral("Kaydettim, kapat"), [this] { dpxDiyalogKapat(this, true); });
    if (QWidget *b = findChild<QWidget *>(QStringLiteral("birincil")))
        b->setObjectName(QStringLiteral("ws-anahtar-kapat"));
    // Only the one button closes it: the secret must not vanish by a stray click.
    for (const char *a : {"vazgec", "kapat"})
        if (QWidget *w = findChild<QWidget *>(QLatin1String(a)))
            w->hide();
    auto *d = dpxDikeyDuzen(govde(), 10);
    d->addWidget(kirmizi(
        QStringLiteral("Gizli anahtar yalnız şimdi gösterilir. Kopyalayıp güvenli bir yere kaydedin.")));
    for (const auto &[etiket, deger] : wsAnahtarSatirlari(data)) {
        auto *satir = new QWidget;
        auto *sd = dpxYatayDuzen(satir);
        auto *e = dis::metin(etiket);
        e->setMinimumWidth(110);
        sd->addWidget(e);
        // The kit's field has its height from the start, so the window is sized to its rows; the
        // text stays selectable, and shows from its beginning.
        auto *girdi = new DpxGirdi({.metin = deger, .esAralikli = true});
        QLineEdit *alan = girdi->alan();
        alan->setReadOnly(true);
        alan->setCursorPosition(0);
        sd->addWidget(girdi, 1);
        auto *kopya = new DpxDugme({.simge = Ikon{0xf0c5},
                                    .eylem = [alan] { dis::kopyala(alan->text()); },
                                    .ipucu = QStringLiteral("Kopyala")});
        sd->addWidget(kopya);
        alanlar_.append({etiket, alan});
        d->addWidget(satir);
    }
}

AnahtarPenceresi::~AnahtarPenceresi() {
    // The shown secret goes with the window.
    for (const auto &[_, alan] : alanlar_)
        alan->clear();
}

QList<std::pair<QString, QString>> AnahtarPenceresi::satirlar() const {
    QList<std::pair<QString, QString>> l;
    for (const auto &[e, alan] : alanlar_)
        l.append({e, alan->text()});
    return l;
}

QCoro::Task<> AnahtarPenceresi::ac(QWidget *baglam, QString mesaj, Json data) {
    auto *p = new AnahtarPenceresi(mesaj, data);
    // The reply's copy of the secret is blanked as soon as the window holds it.
    if (data.is_object() && data.contains("client_secret") && data["client_secret"].is_string()) {
        std::string &s = data["client_secret"].get_ref<std::string &>();
        std::fill(s.begin(), s.end(), '\0');
    }
    const DpxDiyalogAyari ayar{.disariTiklaKapatir = false, .escKapatir = false, .kapatmaIzni = {}};
    co_await dpxDiyalogAc(baglam, p, ayar);
}

} // namespace tarvix
