#include "app/ekranlar/teklif/ek/baslik_sablon_penceresi.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/ortak/dj_mutlak_url.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/tanim_pencereleri.h"
#include "app/ekranlar/teklif/ek/tkl_tanim.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <chrono>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QString m(const Json &j, const char *a) {
    return azS(azAlan(j, a));
}

const QString kKaydet = QStringLiteral("/teklif-ek/tanimlar/baslik-sablon-kaydet");
constexpr std::chrono::milliseconds kGonderimSuresi{180000};

// The multipart save under kimlik; the accepted envelope.
QCoro::Task<Json> baslikGonder(TeklifIstemci *istemci, HttpCokParca form, QString kimlik) {
    const HttpYanit yanit =
        co_await istemci->post(kKaydet, HttpGovde(std::move(form)), kGonderimSuresi, kimlik);
    co_return istemci->zarf(kKaydet, QByteArrayLiteral("POST"), yanit, Json::object(), true);
}

const char *const kKenarAnahtarlari[] = {"margin_top", "margin_bottom", "margin_left", "margin_right"};

// The template the body made: same name, colours, text and margins; the newest when several are.
QCoro::Task<std::optional<Json>> baslikSablonuBul(TeklifIstemci *istemci, Json govde) {
    const Json zarf = co_await istemci->getir(QStringLiteral("/teklif-ek/tanimlar/baslik-sablon-liste"));
    std::optional<Json> bulunan;
    qint64 enYeni = 0;
    for (const Json &b : azL(azAlan(azAlan(zarf, "data"), "sablonlar"))) {
        bool ayni = true;
        for (const char *a : {"baslik", "bant_rengi", "renk", "header_aciklama"})
            ayni = ayni && m(b, a).trimmed() == m(govde, a).trimmed();
        for (const char *a : kKenarAnahtarlari)
            ayni = ayni && azI(azAlan(b, a)) == azI(azAlan(govde, a));
        const qint64 id = azI(azAlan(b, "id"));
        if (ayni && (!bulunan || id > enYeni)) {
            enYeni = id;
            bulunan = Json{{"success", true},
                           {"message", "Şablon eklendi."},
                           {"data", {{"id", id}, {"reddedilen", Json::array()}}}};
        }
    }
    co_return bulunan;
}

// A colour square; with an action a palette swatch (pointer cursor).
class Ornek : public QWidget {
public:
    Ornek(int kenar, QColor renk, std::function<void()> eylem = {}) : renk_(renk), eylem_(std::move(eylem)) {
        setFixedSize(kenar, kenar);
        if (eylem_)
            setCursor(Qt::PointingHandCursor);
    }
    void renkAyarla(const QColor &r) {
        renk_ = r;
        update();
    }
    const QColor &renk() const { return renk_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(gri300), 1));
        p.setBrush(renk_.isValid() ? renk_ : QColor(Qt::transparent));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (eylem_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
            eylem_();
    }

private:
    QColor renk_;
    std::function<void()> eylem_;
};

QLabel *kucukEtiket(const QString &metin, QRgb renk = gri500) {
    QLabel *l = dpxDuzEtiket(metin);
    l->setFont(dpxYazi(11.2));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

} // namespace

// ---- the stored logo

TklSablonLogo::TklSablonLogo(Kapsayici &oturum, const QString &adres, int yukseklik, QWidget *ust)
    : QLabel(ust) {
    setObjectName(QStringLiteral("sablon-logo"));
    setFixedHeight(yukseklik);
    setAlignment(Qt::AlignCenter);
    // An address of another scheme (file:, ftp:, javascript:…) is no picture to fetch.
    const QString kendi = QUrl(adres.trimmed()).scheme().toLower();
    if (!kendi.isEmpty() && kendi != u"http" && kendi != u"https") {
        simge();
        return;
    }
    const QUrl taban = oturum.al<HttpClient>().tabanUrl();
    const QUrl u(djMutlakUrl(adres, taban));
    const QString sema = u.scheme().toLower();
    if (adres.trimmed().isEmpty() || !u.isValid() || (sema != u"http" && sema != u"https")) {
        simge();
        return;
    }
    QPointer<TklSablonLogo> ben = this;
    tokensizIstemciProvider(oturum).gorselGetir(u, this, [ben, yukseklik](const QImage &resim) {
        if (!ben)
            return;
        if (resim.isNull()) {
            ben->simge();
            return;
        }
        const QImage kucuk = resim.scaled(130, yukseklik, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        ben->setPixmap(QPixmap::fromImage(kucuk));
        ben->setFixedWidth(kucuk.width());
    });
}

void TklSablonLogo::simge() {
    yok_ = true;
    auto *i = new IkonEtiketi(Ikon{0xf03e}, 16, QColor::fromRgba(gri400), this);
    setFixedWidth(std::max(24, height()));
    i->move((width() - i->sizeHint().width()) / 2, (height() - i->sizeHint().height()) / 2);
    i->show();
}

// ---- the colour field

TklRenkAlani::TklRenkAlani(const QString &ad, const QString &metin, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("sf-renk-") + ad);
    auto *dizi = dpxDikeyDuzen(this, 6);
    auto *ust_ = new QHBoxLayout;
    ust_->setSpacing(8);
    auto *ornek = new Ornek(30, tanim::renk(metin, Qt::transparent));
    ornek_ = ornek;
    ust_->addWidget(ornek);
    girdi_ = new DpxGirdi({.metin = metin,
                           .ipucu = QStringLiteral("#RRGGBB"),
                           .esAralikli = true,
                           .degisti = [ornek](const QString &t) {
                               ornek->renkAyarla(tanim::renk(t, Qt::transparent));
                           }});
    girdi_->setObjectName(QStringLiteral("sf-renk-girdi-") + ad);
    ust_->addWidget(girdi_, 1);
    dizi->addLayout(ust_);
    auto *palet = new QHBoxLayout;
    palet->setSpacing(4);
    for (int i = 0; i < tanim::kPalet.size(); ++i) {
        QPointer<TklRenkAlani> ben = this;
        auto *s = new Ornek(18, QColor(tanim::kPalet.at(i)), [ben, i] {
            if (ben)
                ben->paletSec(i);
        });
        s->setToolTip(tanim::kPalet.at(i));
        palet->addWidget(s);
    }
    palet->addStretch(1);
    dizi->addLayout(palet);
}

QString TklRenkAlani::metin() const {
    return girdi_->metin();
}

void TklRenkAlani::paletSec(int i) {
    const QString r = tanim::kPalet.value(i);
    girdi_->setMetin(r);
    static_cast<Ornek *>(ornek_)->renkAyarla(tanim::renk(r, Qt::transparent));
}

QColor TklRenkAlani::ornekRengi() const {
    return static_cast<Ornek *>(ornek_)->renk();
}

namespace tanim {

Json baslikGovdesi(const BaslikFormu &f) {
    Json g{
        {"baslik", f.baslik.trimmed().toStdString()}, {"bant_rengi", f.bantRengi.trimmed().toStdString()},
        {"renk", f.renk.trimmed().toStdString()},     {"header_aciklama", f.aciklama.trimmed().toStdString()},
        {"varsayilan", f.varsayilan ? 1 : 0},         {"iz", formIzi(f).toHex().toStdString()}};
    for (int i = 0; i < 4; ++i)
        g[kKenarAnahtarlari[i]] = tamsayi(f.kenarlar[i]);
    return g;
}

BaslikFormu govdedenBaslik(const Json &g) {
    BaslikFormu f;
    f.baslik = m(g, "baslik");
    f.bantRengi = m(g, "bant_rengi");
    f.renk = m(g, "renk");
    f.aciklama = m(g, "header_aciklama");
    for (int i = 0; i < 4; ++i)
        f.kenarlar[i] = QString::number(azI(azAlan(g, kKenarAnahtarlari[i])));
    f.varsayilan = azI(azAlan(g, "varsayilan")) == 1;
    return f;
}

} // namespace tanim

TanimOlusturma tklBaslikSablonuOlusturmasi(Kapsayici &oturum) {
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum);
    std::function<std::function<QCoro::Task<Json>(QString)>(const Json &)> uret = [istemci](const Json &g) {
        const HttpCokParca form = tanim::cokParcaliForm(tanim::govdedenBaslik(g));
        return std::function<QCoro::Task<Json>(QString)>(
            [istemci, form](QString kimlik) { return baslikGonder(istemci, form, std::move(kimlik)); });
    };
    return tanimOlusturmasi(oturum, QStringLiteral("tanim:baslik:yeni"), kKaydet, &baslikSablonuBul,
                            QStringLiteral("Şablon eklendi."), false, std::move(uret));
}

// ---- the window

TklBaslikSablonPenceresi::TklBaslikSablonPenceresi(Kapsayici &oturum, std::optional<Json> kayit,
                                                   TanimOlusturma olusturma, QWidget *ust)
    : TanimOlusturmaGovdesi(szSorular(oturum), std::move(olusturma), ust), oturum_(oturum),
      kayit_(std::move(kayit)) {
    setObjectName(QStringLiteral("sf-penceresi"));
    // A new template left open starts from what it sent (its pictures are not kept), held under
    // the band until it is settled.
    const std::optional<Json> acik = kayit_ ? std::nullopt : acikGovde();
    const Json k = kayit_ ? *kayit_ : acik.value_or(Json::object());
    const bool degerli = kayit_ || acik;
    auto *dizi = dpxDikeyDuzen(this, 12);
    ad_ = new DpxGirdi({.metin = m(k, "baslik"), .ipucu = QStringLiteral("Örn: Kurumsal Başlık")});
    ad_->setObjectName(QStringLiteral("sf-baslik"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Şablon Adı"), true, ad_));

    renkler_[0] = new TklRenkAlani(QStringLiteral("bant"),
                                   degerli ? tanim::renkGecerli(m(k, "bant_rengi"), tanim::kBantVarsayilan)
                                           : tanim::kBantVarsayilan);
    renkler_[1] = new TklRenkAlani(QStringLiteral("zemin"),
                                   degerli ? tanim::renkGecerli(m(k, "renk"), tanim::kZeminVarsayilan)
                                           : tanim::kZeminVarsayilan);
    dizi->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Bant Rengi"), false, renkler_[0]),
                                 new DpxAlan(QStringLiteral("Zemin Rengi"), false, renkler_[1])));

    auto *slotlar = new QWidget;
    auto *izgara = new QGridLayout(slotlar);
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setHorizontalSpacing(12);
    static const char *const kBasliklar[] = {"Logo 1 (sol)", "Logo 2 (sağ)", "Filigran (su damgası)"};
    QPointer<TklBaslikSablonPenceresi> ben = this;
    for (int i = 0; i < 3; ++i) {
        auto *s = new QWidget;
        auto *sd = dpxDikeyDuzen(s, 6);
        sd->addWidget(kucukEtiket(QString::fromUtf8(kBasliklar[i]), gri700));
        const QString adres = m(k, (tanim::kSlotlar.at(i) + QStringLiteral("_url")).toUtf8().constData());
        if (!adres.isEmpty()) {
            auto *mevcut = new QWidget;
            mevcut->setObjectName(QStringLiteral("sf-mevcut-") + tanim::kSlotlar.at(i));
            auto *md = dpxYatayDuzen(mevcut);
            md->addWidget(new TklSablonLogo(oturum, adres, 28));
            md->addWidget(kucukEtiket(QStringLiteral("Mevcut")));
            md->addStretch(1);
            sd->addWidget(mevcut);
        }
        alanlar_[i] = new DpxGorselAlani({.gorseller = {},
                                          .degisti =
                                              [ben, i](const YuklenecekGorseller &g) {
                                                  if (ben)
                                                      ben->gorselKoy(i, g);
                                              },
                                          .enFazla = 1,
                                          // The drop zone names the limit and the types the
                                          // save enforces.
                                          .enBuyukBoyut = tanim::kBaslikGorselEnCok,
                                          .uzantilar = {QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                                        QStringLiteral("png"), QStringLiteral("webp")}});
        alanlar_[i]->setObjectName(QStringLiteral("sf-gorsel-") + tanim::kSlotlar.at(i));
        sd->addWidget(alanlar_[i]);
        sd->addWidget(kucukEtiket(QStringLiteral("JPG, PNG, WEBP; en çok 5 MB")));
        sd->addStretch(1);
        izgara->addWidget(s, 0, i);
        izgara->setColumnStretch(i, 1);
    }
    dizi->addWidget(slotlar);
    if (kayit_)
        dizi->addWidget(kucukEtiket(QStringLiteral("Logoları değiştirmezseniz mevcut görseller korunur.")));

    aciklama_ = new tanim::CokSatirli(
        QStringLiteral("sf-aciklama"), m(k, "header_aciklama"),
        QStringLiteral("Firma adı/adres/iletişim satırı (PDF başlığında görünür)..."), 2);
    dizi->addWidget(new DpxAlan(QStringLiteral("Başlık Açıklaması"), false, aciklama_));

    dizi->addWidget(kucukEtiket(QStringLiteral("Sayfa Kenar Boşlukları (mm)"), gri700));
    auto *kenar = new QHBoxLayout;
    kenar->setSpacing(10);
    static const char *const kKenarlar[] = {"Üst", "Alt", "Sol", "Sağ"};
    static const char *const kAnahtarlar[] = {"margin_top", "margin_bottom", "margin_left", "margin_right"};
    static const int kYeni[] = {51, 20, 10, 10};
    for (int i = 0; i < 4; ++i) {
        const qint64 deger = degerli ? azI(azAlan(k, kAnahtarlar[i])) : kYeni[i];
        kenarlar_[i] = new DpxGirdi({.metin = QString::number(deger), .sayisal = true});
        kenarlar_[i]->setObjectName(QStringLiteral("sf-margin-%1").arg(i));
        kenar->addWidget(new DpxAlan(QString::fromUtf8(kKenarlar[i]), false, kenarlar_[i]), 1);
    }
    dizi->addLayout(kenar);
    varsayilan_ = new DpxOnayKutusu(tanim::bayrak(k, "varsayilan") == 1, QStringLiteral("Varsayılan şablon"));
    varsayilan_->setObjectName(QStringLiteral("sf-varsayilan"));
    dizi->addWidget(varsayilan_);
    uyari_ = tanim::uyariSatiri(QStringLiteral("sf-uyari"));
    dizi->addWidget(uyari_);
    ilkIz_ = tanim::formIzi(form());
    // What was sent is input the window did not open with.
    if (olusturmaKur(dizi))
        ilkIz_.clear();
}

void TklBaslikSablonPenceresi::showEvent(QShowEvent *olay) {
    TanimOlusturmaGovdesi::showEvent(olay);
    sonraOdakla(ad_);
}

tanim::BaslikFormu TklBaslikSablonPenceresi::form() const {
    tanim::BaslikFormu f;
    f.id = kayit_ ? azI(azAlan(*kayit_, "id")) : 0;
    f.baslik = ad_->metin();
    f.bantRengi = renkler_[0]->metin();
    f.renk = renkler_[1]->metin();
    f.aciklama = aciklama_->toPlainText();
    for (int i = 0; i < 4; ++i)
        f.kenarlar[i] = kenarlar_[i]->metin();
    f.varsayilan = varsayilan_->deger();
    for (int i = 0; i < 3; ++i)
        f.gorseller[i] = secilen_[i];
    return f;
}

QString TklBaslikSablonPenceresi::uyari() const {
    return uyari_->text();
}

bool TklBaslikSablonPenceresi::kirli() const {
    return tanim::formIzi(form()) != ilkIz_;
}

void TklBaslikSablonPenceresi::gorselKoy(int slot, const YuklenecekGorseller &gorseller) {
    if (slot < 0 || slot > 2)
        return;
    QStringList retler;
    secilen_[slot] = tanim::gorselKoy(secilen_[slot], gorseller, &retler);
    if (!retler.isEmpty()) {
        // The area shows what the slot holds, not the file refused here.
        alanlar_[slot]->gorselleriAyarla(secilen_[slot]);
        dpxBildirim(window(), QStringLiteral("Görsel eklenmedi"), {retler.join(QStringLiteral(" · ")), true});
    }
}

QCoro::Task<QVariant> TklBaslikSablonPenceresi::gonderIc(QPointer<TklBaslikSablonPenceresi> ben,
                                                         TeklifIstemci *istemci, tanim::BaslikFormu form,
                                                         QString kimlik) {
    for (DpxGorselAlani *a : ben->alanlar_)
        a->devreDisiAyarla(true);
    Json zarf;
    try {
        const HttpYanit yanit =
            co_await istemci->post(kKaydet, HttpGovde(tanim::cokParcaliForm(form)), kGonderimSuresi, kimlik);
        zarf = istemci->zarf(kKaydet, QByteArrayLiteral("POST"), yanit, Json::object(), true);
    } catch (...) {
        if (ben) {
            for (DpxGorselAlani *a : ben->alanlar_)
                a->devreDisiAyarla(false);
            // A definite refusal ends the attempt; an open outcome keeps its id for the same input.
            if (!szBelirsiz(std::current_exception()))
                ben->kimlik_.clear();
            else if (ben->belirsizBayragi_)
                *ben->belirsizBayragi_ = true;
        }
        throw;
    }
    if (ben)
        ben->kimlik_.clear();
    const QStringList ret = tanim::reddedilenler(zarf);
    if (ben && !ret.isEmpty()) {
        const QString baslik = QStringLiteral("Bazı görseller yüklenmedi");
        const QString detay = ret.join(u'\n');
        co_await ben->uyar(baslik, detay);
    }
    co_return QVariant(szSunucuMesaji(zarf));
}

QCoro::Task<Json> TklBaslikSablonPenceresi::olusturmaGonderIc(QPointer<TklBaslikSablonPenceresi> ben,
                                                              TeklifIstemci *istemci, tanim::BaslikFormu form,
                                                              QString kimlik) {
    if (ben)
        for (DpxGorselAlani *a : ben->alanlar_)
            a->devreDisiAyarla(true);
    Json zarf;
    try {
        zarf = co_await baslikGonder(istemci, tanim::cokParcaliForm(form), std::move(kimlik));
    } catch (...) {
        if (ben)
            for (DpxGorselAlani *a : ben->alanlar_)
                a->devreDisiAyarla(false);
        throw;
    }
    const QStringList ret = tanim::reddedilenler(zarf);
    if (ben && !ret.isEmpty()) {
        const QString baslik = QStringLiteral("Bazı görseller yüklenmedi");
        const QString detay = ret.join(u'\n');
        co_await ben->uyar(baslik, detay);
    }
    co_return zarf;
}

QCoro::Task<> TklBaslikSablonPenceresi::kaydet() {
    if (mesgul())
        co_return;
    const tanim::BaslikFormu f = form();
    if (f.baslik.trimmed().isEmpty()) {
        uyari_->setText(QStringLiteral("Şablon adı zorunludur."));
        uyari_->show();
        co_return;
    }
    if (!tanim::renkDogru(f.bantRengi.trimmed()) || !tanim::renkDogru(f.renk.trimmed())) {
        uyari_->setText(QStringLiteral("Renkler #RRGGBB biçiminde olmalıdır."));
        uyari_->show();
        co_return;
    }
    uyari_->clear();
    uyari_->hide();
    QPointer<TklBaslikSablonPenceresi> ben = this;
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum_);
    if (olusturuyor()) {
        std::function<QCoro::Task<Json>(QString)> gonderim = [ben, istemci, f](QString kimlik) {
            return olusturmaGonderIc(ben, istemci, f, std::move(kimlik));
        };
        auto is = olusturmaGonder(tanim::baslikGovdesi(f), std::move(gonderim));
        co_await is;
        co_return;
    }
    const QByteArray iz = tanim::formIzi(f);
    if (kimlik_.isEmpty() || iz != kimlikIzi_) {
        kimlik_ = tklAnahtarUret();
        kimlikIzi_ = iz;
    }
    const QString kimlik = kimlik_;
    std::function<QCoro::Task<QVariant>()> eylem = [ben, istemci, f, kimlik]() {
        return gonderIc(ben, istemci, f, kimlik);
    };
    co_await gonder(std::move(eylem));
}

QCoro::Task<std::optional<QString>> tklBaslikSablonPenceresiAc(QPointer<QWidget> baglam, Kapsayici *oturum,
                                                               std::optional<Json> kayit,
                                                               std::shared_ptr<bool> belirsiz) {
    if (!baglam)
        co_return std::nullopt;
    const QString baslik = kayit ? QStringLiteral("Şablonu düzenle") : QStringLiteral("Yeni Şablon");
    TanimOlusturma olusturma = kayit ? TanimOlusturma{} : tklBaslikSablonuOlusturmasi(*oturum);
    const QPointer<YazmaAkisi<Json, TeklifHata>> akis = olusturma.akis;
    auto *govde = new TklBaslikSablonPenceresi(*oturum, std::move(kayit), std::move(olusturma));
    govde->belirsizBayragiAyarla(belirsiz);
    const std::optional<QVariant> sonuc = co_await szPencereAc(baglam, govde, baslik, 760);
    // Closed while a new one's outcome is open: the list shows whether it was saved.
    if (akis && akis->asama() == YazmaAsamasi::belirsiz && belirsiz)
        *belirsiz = true;
    if (!sonuc)
        co_return std::nullopt;
    co_return sonuc->toString();
}

} // namespace tarvix
