#include "app/ekranlar/ayarlar/ekran/web_servis_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/ekran/web_servis_pencereleri.h"
#include "app/ekranlar/ayarlar/ekran/webhook_penceresi.h"
#include "app/ekranlar/ayarlar/veri/dis_erisim_kayitlari.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QString adAnahtari(const QString &ad, const QString &eposta) {
    return QStringLiteral("ad:") + ad + QLatin1Char('|') + eposta.toLower();
}

DpxParca anahtarCizimi(bool acik, std::function<void()> eylem) {
    DpxParca p = DpxParca::ozel(QSizeF(34, 18), [acik](QPainter &r, const QRectF &a) {
        r.save();
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(Qt::NoPen);
        r.setBrush(acik ? QColor(DpxRenk(DpxRenk::yesil).koyu()) : QColor::fromRgba(Tema::Palet::gri300));
        r.drawRoundedRect(a, a.height() / 2, a.height() / 2);
        r.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
        const qreal d = a.height() - 4;
        r.drawEllipse(QRectF(acik ? a.right() - d - 2 : a.left() + 2, a.top() + 2, d, d));
        r.restore();
    });
    auto &o = std::get<DpxParca::Ozel>(p.icerik);
    o.eylem = std::move(eylem);
    o.ipucu = acik ? QStringLiteral("Pasife al") : QStringLiteral("Aktifleştir");
    return p;
}

DpxParca dugme(const QString &etiket, std::function<void()> eylem, bool birincil = false) {
    return DpxParca::dugme(
        {.etiket = etiket, .birincil = birincil, .eylem = std::move(eylem), .ic = QMargins(9, 5, 9, 5)});
}

DpxDugme *yeniDugmesi() {
    auto *d =
        new DpxDugme({.etiket = QStringLiteral("Yeni kullanıcı"), .simge = Ikon{0x2b}, .birincil = true});
    d->setObjectName(QStringLiteral("ws-yeni"));
    return d;
}

const QString kYapilamadi = QStringLiteral("İşlem yapılamadı");

} // namespace

WebServisEkrani::WebServisEkrani(Kapsayici &oturum, QWidget *ust)
    : DisSayfa(oturum,
               {.simge = Ikon{0xf1e6},
                .baslik = QStringLiteral("Web Servis Kullanıcıları"),
                .altBaslik = QStringLiteral("API erişimi: istemci kimlikleri, izinler ve webhooklar"),
                .eylemler = {yeniDugmesi()}},
               QStringLiteral("/web-servis"), ust) {
    setObjectName(QStringLiteral("WebServisEkrani"));
    yeni_ = findChild<DpxDugme *>(QStringLiteral("ws-yeni"));
    yeni_->setEylem([this] { yeniKullanici(); });
    yeni_->hide();
    connect(this, &DisSayfa::degisti, this,
            [this] { yeni_->setVisible(veri() && wsSozlesmeOnayli(*veri())); });
    yukle();
}

WebServisEkrani::~WebServisEkrani() = default;

const Json *WebServisEkrani::kullanici(qint64 id) const {
    return veri() ? dis::kayitBul(azAlan(*veri(), "kullanicilar"), id) : nullptr;
}

bool WebServisEkrani::anahtarGerekli(const Json &k) const {
    return anahtarGerekli_.contains(QStringLiteral("id:") + QString::number(azI(azAlan(k, "id")))) ||
           anahtarGerekli_.contains(adAnahtari(azS(azAlan(k, "ad")), azS(azAlan(k, "eposta"))));
}

void WebServisEkrani::sozlesmeTikAyarla(bool tik) {
    tik_ = tik;
    ciz();
}

QWidget *WebServisEkrani::icerik(const Json &veri) {
    tablo_ = nullptr;
    return wsSozlesmeOnayli(veri) ? kullanicilar(veri) : sozlesmeKarti(veri);
}

QWidget *WebServisEkrani::sozlesmeKarti(const Json &veri) {
    const Json &s = azAlan(veri, "sozlesme");
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 12, {16, 8, 16, 16});
    auto *metin = dis::metin(wsSozlesmeMetni(azS(azAlan(s, "metin"))), false, true);
    metin->setObjectName(QStringLiteral("ws-sozlesme-metni"));
    // A short text starts at the top of its box, off its edges, not in the middle of it.
    metin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    metin->setContentsMargins(12, 10, 12, 10);
    auto *kaydirma = dpxKaydirmaAlani();
    kaydirma->setWidget(metin);
    kaydirma->setMaximumHeight(340);
    d->addWidget(kaydirma);
    auto *kutu = new DpxOnayKutusu(tik_, QStringLiteral("Sözleşmeyi okudum, firma adına kabul ediyorum."),
                                   QString(), [this](bool t) { sozlesmeTikAyarla(t); });
    kutu->setObjectName(QStringLiteral("ws-sozlesme-kabul"));
    d->addWidget(kutu);
    auto *onay = new DpxDugme({.etiket = QStringLiteral("Onayla ve API erişimini aç"), .birincil = true});
    onay->setObjectName(QStringLiteral("ws-sozlesme-onay"));
    onay->setEnabled(tik_);
    onay->setMesgul(mesgulMu(-1));
    if (tik_ && !mesgulMu(-1))
        onay->setEylem([this] { sozlesmeOnayla(); });
    d->addWidget(onay, 0, Qt::AlignLeft);
    return dis::kart(Ikon{0xf15c},
                     QStringLiteral("API Kullanım Sözleşmesi (sürüm ") + azS(azAlan(s, "surum")) +
                         QLatin1Char(')'),
                     govde);
}

QWidget *WebServisEkrani::kullanicilar(const Json &veri) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    auto *firmaGovde = new QWidget;
    auto *fd = dpxDikeyDuzen(firmaGovde, -1, {16, 8, 16, 16});
    auto *firma = dis::metin(azS(azAlan(veri, "firma_id")), true, true);
    firma->setObjectName(QStringLiteral("ws-firma-id"));
    fd->addWidget(firma);
    d->addWidget(dis::kart(Ikon{0xf1ad}, QStringLiteral("Firma kimliği (company_id)"), firmaGovde));

    const QList<Json> liste = azL(azAlan(veri, "kullanicilar"));
    if (liste.isEmpty()) {
        d->addWidget(dis::kart(Ikon{0xf0c0}, QStringLiteral("Kullanıcılar"),
                               dis::bos(Ikon{0xf0c0}, QStringLiteral("Henüz web servis kullanıcısı yok."))));
        return w;
    }
    // Narrow enough for the page at 1100 points wide: the row's buttons, "Sil" last, stay in view.
    tablo_ = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ad"), 3),
                           DpxSutun::esnek(QStringLiteral("İstemci kimliği"), 2),
                           DpxSutun::sabit(QStringLiteral("İzin"), 50, true),
                           DpxSutun::sabit(QStringLiteral("Son kullanım"), 124),
                           DpxSutun::sabit(QStringLiteral("Aktif"), 56), DpxSutun::sabit(QString(), 300)},
                          820);
    tablo_->setObjectName(QStringLiteral("ws-tablo"));
    QList<DpxSatir> satirlar;
    for (const Json &k : liste) {
        const qint64 id = azI(azAlan(k, "id"));
        QList<DpxHucreSatiri> ad{{DpxParca::metin(azS(azAlan(k, "ad")), {.agirlik = QFont::DemiBold})},
                                 {DpxParca::metin(azS(azAlan(k, "eposta")), dis::soluk())}};
        if (anahtarGerekli(k))
            ad.append({DpxParca::pill({.metin = QStringLiteral("Anahtar yenilenmeli"),
                                       .arka = DpxRenk(DpxRenk::amber).acik(),
                                       .yazi = DpxRenk(DpxRenk::amber).koyu()})});
        const QString son = azS(azAlan(k, "son_kullanim_at"));
        const bool aktif = azI(azAlan(k, "aktif")) == 1;
        DpxHucreSatiri eylem;
        if (mesgulMu(id)) {
            eylem << dis::donen();
        } else if (acik_.contains(id)) {
            eylem << DpxParca::metin(QStringLiteral("Belirsiz"),
                                     {.renk = QColor::fromRgba(Tema::Palet::amber800)})
                  << dugme(
                         QStringLiteral("Tekrar dene"),
                         [this, id] {
                             const AcikYenileme a = acik_.value(id);
                             anahtarIslemi(QStringLiteral("/web-servis/anahtar"), a.govde, a.kimlik, id);
                         },
                         true)
                  << dugme(QStringLiteral("Kaydedildi say"), [this, id] { yenilemeKaydedildiSay(id); });
        } else {
            eylem << dugme(QStringLiteral("Düzenle"), [this, id] { duzenle(id); })
                  << dugme(QStringLiteral("Anahtar"), [this, id] { anahtarYenile(id); });
            const qint64 n = wsWebhookSayisi(k);
            if (n > 0)
                eylem << dugme(QStringLiteral("Webhook (") + QString::number(n) + QLatin1Char(')'),
                               [this, id] { webhooklar(id); });
            eylem << dugme(QStringLiteral("Sil"), [this, id] { sil(id); });
        }
        satirlar.append(
            {DpxHucre::satirlar(ad), DpxHucre::metin(azS(azAlan(k, "client_id")), dis::mono()),
             QString::number(wsKapsamSayisi(k)), son.isEmpty() ? QStringLiteral("—") : azTarih(son),
             mesgulMu(id) ? DpxHucre()
                          : DpxHucre::parca(anahtarCizimi(aktif, [this, id, aktif] { durum(id, !aktif); })),
             DpxHucre::satirlar({eylem})});
    }
    tablo_->satirlariAyarla(satirlar);
    auto *kg = new QWidget;
    auto *kd = dpxDikeyDuzen(kg, -1, {0, 0, 0, 8});
    kd->addWidget(tablo_);
    d->addWidget(dis::kart(Ikon{0xf0c0}, QStringLiteral("Kullanıcılar"), kg));
    return w;
}

QCoro::Task<bool> WebServisEkrani::sozlesmeOnayla() {
    if (!veri() || !tik_ || mesgulMu(-1))
        co_return false;
    Json govde{{"kabul", "1"}, {"surum", azS(azAlan(azAlan(*veri(), "sozlesme"), "surum")).toStdString()}};
    const QString yol = QStringLiteral("/web-servis/sozlesme-onay");
    const bool t = co_await calistir(yol, std::move(govde), kYapilamadi, -1);
    co_return t;
}

QCoro::Task<> WebServisEkrani::yeniKullanici() {
    if (!veri() || mesgulMu(-2))
        co_return;
    QPointer<WebServisEkrani> ben(this);
    mesgul_.insert(-2);
    yeni_->setMesgul(true);
    const Json gruplar = azAlan(*veri(), "kapsam_gruplari");
    std::optional<WsKayitSonucu> s = co_await KullaniciPenceresi::ac(this, oturum_, gruplar, std::nullopt);
    if (!ben)
        co_return;
    mesgul_.remove(-2);
    yeni_->setMesgul(false);
    if (!s) {
        yukle();
        co_return;
    }
    const Json data = s->zarf ? azM(azAlan(*s->zarf, "data")) : Json::object();
    if (s->zarf && !azS(azAlan(data, "client_secret")).isEmpty()) {
        const QString mesaj = azS(azAlan(*s->zarf, "message"));
        s->zarf.reset();
        AnahtarGoster g = goster_ ? goster_ : AnahtarGoster(AnahtarPenceresi::ac);
        co_await g(this, mesaj, data);
        if (!ben)
            co_return;
    } else {
        // The secret was answered once, to a reply that never came: only a renewal makes a new one.
        anahtarGerekli_.insert(adAnahtari(s->ad, s->eposta));
        dpxBildirim(
            this,
            s->zarf ? azS(azAlan(*s->zarf, "message")) : QStringLiteral("Kullanıcı kaydedildi sayıldı."),
            {.alt = QStringLiteral("Gizli anahtar gösterilemedi; kullanıcının anahtarını yenileyin.")});
    }
    yukle();
}

QCoro::Task<> WebServisEkrani::duzenle(qint64 id) {
    const Json *k = kullanici(id);
    if (!k || mesgulMu(id))
        co_return;
    QPointer<WebServisEkrani> ben(this);
    const Json gruplar = azAlan(*veri(), "kapsam_gruplari");
    const Json kayit = *k;
    std::optional<WsKayitSonucu> s = co_await KullaniciPenceresi::ac(this, oturum_, gruplar, kayit);
    if (!ben || !s || !s->zarf)
        co_return;
    dpxBildirim(this, azS(azAlan(*s->zarf, "message")));
    yukle();
}

QCoro::Task<> WebServisEkrani::anahtarYenile(qint64 id) {
    if (!kullanici(id) || mesgulMu(id) || acik_.contains(id))
        co_return;
    QPointer<WebServisEkrani> ben(this);
    const std::optional<bool> kapat = co_await wsYenilemeSor(this);
    if (!ben || !kapat)
        co_return;
    co_await yenile(id, *kapat);
}

QCoro::Task<bool> WebServisEkrani::yenile(qint64 id, bool eskiyiKapat) {
    if (mesgulMu(id) || acik_.contains(id))
        co_return false;
    Json govde{{"id", id}, {"eskiyi_kapat", eskiyiKapat ? 1 : 0}};
    const QString kimlik = kimlikler_[id].al(govde);
    const QString yol = QStringLiteral("/web-servis/anahtar");
    const bool t = co_await anahtarIslemi(yol, std::move(govde), kimlik, id);
    co_return t;
}

QCoro::Task<bool> WebServisEkrani::anahtarIslemi(QString yol, Json govde, QString kimlik,
                                                 std::optional<qint64> satir) {
    if (satir) {
        if (mesgul_.contains(*satir))
            co_return false;
        mesgul_.insert(*satir);
        ciz();
    }
    QPointer<WebServisEkrani> ben(this);
    QCoro::Task<DisYanit> gorev = disZarfYaz(oturum_, yol, govde, kimlik);
    DisYanit yanit = co_await std::move(gorev);
    if (!ben)
        co_return false;
    const bool yenileme = yol.endsWith(QStringLiteral("/anahtar")) && satir;
    if (yenileme) {
        kimlikler_[*satir].sonuc(yanit.hata);
        if (modulBelirsiz(yanit.hata))
            acik_.insert(*satir, {govde, kimlik});
        else
            acik_.remove(*satir);
    }
    if (satir)
        mesgul_.remove(*satir);
    if (yanit.hata) {
        const QString metin = disHataMetni(yanit.hata);
        if (yenileme && modulBelirsiz(yanit.hata)) {
            // The list read again is the read-back; the row offers only the same renewal again
            // or to count it as done.
            dpxBildirim(this, QStringLiteral("Anahtar yenilemenin sonucu belli değil."),
                        {.alt = metin, .hata = true});
            yukle();
            co_return false;
        }
        ciz();
        co_await dpxHata(this, kYapilamadi, metin);
        co_return false;
    }
    ciz();
    const Json data = azM(azAlan(*yanit.deger, "data"));
    const QString mesaj = azS(azAlan(*yanit.deger, "message"));
    yanit.deger.reset();
    if (!azS(azAlan(data, "client_secret")).isEmpty()) {
        if (satir)
            anahtarGerekli_.remove(QStringLiteral("id:") + QString::number(*satir));
        AnahtarGoster g = goster_ ? goster_ : AnahtarGoster(AnahtarPenceresi::ac);
        co_await g(this, mesaj, data);
        if (!ben)
            co_return true;
    } else {
        if (yenileme)
            anahtarGerekli_.insert(QStringLiteral("id:") + QString::number(*satir));
        dpxBildirim(this, mesaj);
    }
    yukle();
    co_return true;
}

void WebServisEkrani::yenilemeKaydedildiSay(qint64 id) {
    if (!acik_.contains(id) || mesgulMu(id))
        return;
    acik_.remove(id);
    kimlikler_[id].birak();
    anahtarGerekli_.insert(QStringLiteral("id:") + QString::number(id));
    yukle();
}

QCoro::Task<> WebServisEkrani::durum(qint64 id, bool aktif) {
    const Json *k = kullanici(id);
    if (!k || mesgulMu(id))
        co_return;
    QPointer<WebServisEkrani> ben(this);
    const QString ad = azS(azAlan(*k, "ad"));
    bool tamam = false;
    if (aktif) {
        const QString baslik = QStringLiteral("Kullanıcı aktifleşsin mi?");
        const QString etiket = QStringLiteral("Aktifleştir");
        const DpxOnayAyari ayar;
        tamam = co_await sor(baslik, etiket, ayar);
    } else {
        const DpxOnayAyari ayar{
            .metin = ad + QStringLiteral(" ile açık bağlantılar kesilir."), .maddeler = {}, .tehlike = true};
        const QString baslik = QStringLiteral("Kullanıcı pasife alınsın mı?");
        const QString etiket = QStringLiteral("Pasife al");
        tamam = co_await sor(baslik, etiket, ayar);
    }
    if (!ben || !tamam)
        co_return;
    Json govde{{"id", id}, {"aktif", aktif ? 1 : 0}};
    const QString yol = QStringLiteral("/web-servis/durum");
    co_await calistir(yol, std::move(govde), kYapilamadi, id);
}

QCoro::Task<> WebServisEkrani::sil(qint64 id) {
    const Json *k = kullanici(id);
    if (!k || mesgulMu(id))
        co_return;
    QPointer<WebServisEkrani> ben(this);
    DpxOnayAyari ayar{.metin = QStringLiteral("Bağlantıları kesilir, anahtarı bir daha çalışmaz."),
                      .maddeler = {},
                      .tehlike = true};
    const QString baslik = azS(azAlan(*k, "ad")) + QStringLiteral(" silinsin mi?");
    const QString etiket = QStringLiteral("Sil");
    const bool tamam = co_await sor(baslik, etiket, ayar);
    if (!ben || !tamam)
        co_return;
    Json govde{{"id", id}};
    const QString yol = QStringLiteral("/web-servis/sil");
    co_await calistir(yol, std::move(govde), kYapilamadi, id);
}

QCoro::Task<> WebServisEkrani::webhooklar(qint64 id) {
    if (!kullanici(id))
        co_return;
    QPointer<WebServisEkrani> ben(this);
    co_await WebhookPenceresi::ac(this, oturum_, id);
    if (ben)
        yukle();
}

} // namespace tarvix
