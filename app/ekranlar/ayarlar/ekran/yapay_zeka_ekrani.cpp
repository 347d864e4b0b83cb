/*
 * Builds the AI integrations page from one loaded Json: three figures, the MCP address, the
 * connection table and two log tables. icerik() turns the data into a fresh widget tree and keeps
 * no pointer to it in a member, so what is shown depends on the data and the busy ids at that
 * moment. The buttons capture just the page and, for a cancel, the connection's id;
 * adresiKopyala() and iptal() look up the current data again when they run. A cancel asks first
 * and then writes through calistir().
 */
#include "app/ekranlar/ayarlar/ekran/yapay_zeka_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/veri/dis_erisim_kayitlari.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Keeps a missing name visible as a dash in the log tables instead of leaving a blank cell.
QString tire(const QString &m) {
    return m.isEmpty() ? QStringLiteral("—") : m;
}

DpxTablo *tablo(QList<DpxSutun> sutunlar, qreal enAz, QList<DpxSatir> satirlar, const QString &ad) {
    auto *t = new DpxTablo(std::move(sutunlar), enAz);
    t->setObjectName(ad);
    t->satirlariAyarla(std::move(satirlar));
    return t;
}

// Puts the widget in a holder with a margin of 8 below it, so a table does not touch the card's
// lower edge.
QWidget *sar(QWidget *w) {
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, -1, {0, 0, 0, 8});
    d->addWidget(w);
    return g;
}

// A log card: the changes or the security records.
QWidget *kayitKarti(const QString &baslik, const QList<Json> &liste, bool yonetici, bool degisiklik,
                    const QString &ad) {
    if (liste.isEmpty())
        return dis::kart(Ikon{0xf03a}, baslik, dis::bos(Ikon{0xf03a}, QStringLiteral("Kayıt yok.")));
    // Columns and cells are matched by position, so the two lists must be built in the same order:
    // four entries for an ordinary user, five with "Kullanıcı" third for a yonetici. A column
    // added here needs its cell at the same place in the loop below.
    QList<DpxSutun> s{DpxSutun::sabit(QStringLiteral("Tarih"), 130),
                      DpxSutun::esnek(QStringLiteral("Uygulama"), 2)};
    if (yonetici)
        s << DpxSutun::esnek(QStringLiteral("Kullanıcı"), 2);
    s << DpxSutun::esnek(QStringLiteral("İşlem"), 4) << DpxSutun::sabit(QStringLiteral("Sonuç"), 90);
    QList<DpxSatir> satirlar;
    satirlar.reserve(liste.size());
    for (const Json &k : liste) {
        DpxSatir r{azTarih(azS(azAlan(k, "created_at"))), tire(azS(azAlan(k, "uygulama")))};
        if (yonetici)
            r << tire(azS(azAlan(k, "kullanici")));
        // degisiklik picks the pair of formatters that fits the list's records: true for
        // "degisiklikler", false for "kayitlar". The parentheses are needed, since << binds
        // tighter than the conditional operator.
        r << (degisiklik ? yzDegisiklikIslemi(k) : yzGuvenlikIslemi(k))
          << (degisiklik ? yzDegisiklikSonucu(k) : yzGuvenlikSonucu(k));
        satirlar << r;
    }
    return dis::kart(Ikon{0xf03a}, baslik, sar(tablo(s, 720, satirlar, ad)));
}

} // namespace

YapayZekaEkrani::YapayZekaEkrani(Kapsayici &oturum, QWidget *ust)
    : DisSayfa(oturum,
               {.simge = Ikon{0xf544},
                .baslik = QStringLiteral("Yapay Zekâ Entegrasyonları"),
                .altBaslik = QStringLiteral(
                    "ChatGPT ve Claude bağlantıları, yapılan değişiklikler ve güvenlik kayıtları")},
               QStringLiteral("/yapay-zeka"), ust) {
    setObjectName(QStringLiteral("YapayZekaEkrani"));
    // Called here and not earlier: the base part is complete, and a virtual call made from this
    // body already reaches this class's own methods.
    yukle();
}

YapayZekaEkrani::~YapayZekaEkrani() = default;

// Returns a new widget without a parent; the caller has to place it. Child widgets get their
// parents through the layouts they are added to.
QWidget *YapayZekaEkrani::icerik(const Json &veri) {
    // Read once and used for all three tables, so the user column is either in each of them or in
    // none.
    const bool yonetici = yzYonetici(veri);
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);

    auto *kutucuklar = new QWidget;
    auto *kd = new SarmaliDuzen(10, 10, false, kutucuklar);
    const Json &ozet = azAlan(veri, "ozet");
    // One entry per figure card, in display order. The active count is worked out by
    // yzAktifSayisi() from the whole data, while the other two are read as they stand from "ozet".
    // ad becomes the object name.
    const struct {
        const char *ad;
        QString baslik;
        qint64 deger;
        QString birim;
        Ikon simge;
        DpxRenk::Ton ton;
    } kpiler[] = {{"yz-aktif", QStringLiteral("Aktif bağlantı"), yzAktifSayisi(veri),
                   QStringLiteral("uygulama"), Ikon{0xf1e6}, DpxRenk::yesil},
                  {"yz-cagri", QStringLiteral("Son 30 gün çağrı"), azI(azAlan(ozet, "cagri")),
                   QStringLiteral("çağrı"), Ikon{0xf201}, DpxRenk::mavi},
                  {"yz-red", QStringLiteral("Reddedilen"), azI(azAlan(ozet, "red")), QStringLiteral("çağrı"),
                   Ikon{0xf05e}, DpxRenk::kirmizi}};
    for (const auto &k : kpiler) {
        auto *kpi = new DpxKpi({.simge = k.simge,
                                .ton = k.ton,
                                .baslik = k.baslik,
                                .deger = QString::number(k.deger),
                                .birim = k.birim});
        kpi->setObjectName(QLatin1String(k.ad));
        kpi->setFixedWidth(220);
        kd->addWidget(kpi);
    }
    d->addWidget(kutucuklar);

    auto *adresGovde = new QWidget;
    auto *ad = dpxYatayDuzen(adresGovde, -1, {16, 8, 16, 16});
    auto *adres = dis::metin(azS(azAlan(veri, "mcp_adres")), true, true);
    adres->setObjectName(QStringLiteral("yz-adres"));
    ad->addWidget(adres, 1);
    // The handler does not capture the address; adresiKopyala() reads it from the data held at the
    // time of the click.
    auto *kopya = new DpxDugme({.etiket = QStringLiteral("Kopyala"), .simge = Ikon{0xf0c5}, .eylem = [this] {
                                    adresiKopyala();
                                }});
    kopya->setObjectName(QStringLiteral("yz-kopyala"));
    ad->addWidget(kopya);
    d->addWidget(dis::kart(Ikon{0xf0c1}, QStringLiteral("MCP bağlantı adresi"), adresGovde));

    const QList<Json> baglantilar = azL(azAlan(veri, "baglantilar"));
    if (baglantilar.isEmpty()) {
        d->addWidget(dis::kart(Ikon{0xf1e6}, QStringLiteral("Bağlantılar"),
                               dis::bos(Ikon{0xf1e6}, QStringLiteral("Henüz bağlı uygulama yok."))));
    } else {
        // Five columns, or six for a yonetici. The last has no title, as it holds the cancel
        // button or the spinner.
        QList<DpxSutun> s{DpxSutun::esnek(QStringLiteral("Uygulama"), 2)};
        if (yonetici)
            s << DpxSutun::esnek(QStringLiteral("Kullanıcı"), 2);
        s << DpxSutun::esnek(QStringLiteral("Yetkiler"), 4)
          << DpxSutun::sabit(QStringLiteral("Son kullanım"), 130)
          << DpxSutun::sabit(QStringLiteral("Durum"), 80) << DpxSutun::sabit(QString(), 120);
        QList<DpxSatir> satirlar;
        for (const Json &b : baglantilar) {
            const qint64 id = azI(azAlan(b, "id"));
            // Anything other than exactly "aktif" counts as closed: the row reads "Kapalı" and
            // gets no cancel button.
            const bool aktif = azS(azAlan(b, "durum")) == u"aktif";
            QStringList yetkiler;
            const Json &kapsam = azAlan(b, "kapsam_adlari");
            // A value that is not an array leaves the list empty and the cell blank. Otherwise the
            // names are joined by commas, in the server's order, and the cell shows at most two
            // lines.
            if (kapsam.is_array())
                for (const Json &k : kapsam)
                    yetkiler << azS(k);
            DpxSatir r{azS(azAlan(b, "uygulama"))};
            if (yonetici)
                r << azS(azAlan(b, "kullanici"));
            r << DpxHucre::metin(yetkiler.join(QStringLiteral(", ")), {.enFazlaSatir = 2})
              << azTarih(azS(azAlan(b, "son_kullanim_at")))
              << (aktif ? QStringLiteral("Aktif") : QStringLiteral("Kapalı"));
            // Busy is tested first, because a connection being cancelled can still be "aktif" in
            // the data and would otherwise show its button again.
            if (mesgulMu(id))
                r << DpxHucre::parca(dis::donen());
            else if (aktif)
                r << DpxHucre::parca(DpxParca::dugme({.etiket = QStringLiteral("İptal"),
                                                      .eylem = [this, id] { iptal(id); },
                                                      .ic = QMargins(9, 5, 9, 5)}));
            else
                r << DpxHucre();
            satirlar << r;
        }
        d->addWidget(dis::kart(Ikon{0xf1e6}, QStringLiteral("Bağlantılar"),
                               sar(tablo(s, 760, satirlar, QStringLiteral("yz-baglantilar")))));
    }
    // Both logs use the same builder; the bool after yonetici says which kind of record the list
    // holds.
    d->addWidget(kayitKarti(QStringLiteral("Yapay zekânın yaptığı değişiklikler (son 90 gün)"),
                            azL(azAlan(veri, "degisiklikler")), yonetici, true,
                            QStringLiteral("yz-degisiklikler")));
    d->addWidget(kayitKarti(QStringLiteral("Güvenlik kayıtları (son 50)"), azL(azAlan(veri, "kayitlar")),
                            yonetici, false, QStringLiteral("yz-kayitlar")));
    return w;
}

void YapayZekaEkrani::adresiKopyala() {
    // Without loaded data there is nothing to copy, so neither the clipboard nor the notice is
    // touched.
    if (!veri())
        return;
    dis::kopyala(azS(azAlan(*veri(), "mcp_adres")));
    dpxBildirim(this, QStringLiteral("MCP adresi kopyalandı"));
}

// Cancels one connection after a question. It ends without asking when no data is loaded, the row
// is busy, or the id is not an active connection in the current data.
QCoro::Task<> YapayZekaEkrani::iptal(qint64 id) {
    if (!veri() || mesgulMu(id))
        co_return;
    QString uygulama;
    bool var = false;
    // The loop runs to the end, so if an id came twice the last match would decide both the name
    // and whether it is active. The name is copied out, as the question below must not depend on
    // data that may be replaced during the await.
    for (const Json &b : azL(azAlan(*veri(), "baglantilar")))
        if (azI(azAlan(b, "id")) == id) {
            uygulama = azS(azAlan(b, "uygulama"));
            var = azS(azAlan(b, "durum")) == u"aktif";
        }
    if (!var)
        co_return;
    QPointer<YapayZekaEkrani> ben(this);
    const DpxOnayAyari ayar{
        .metin = uygulama +
                 QStringLiteral(" artık Tarvix verilerinize erişemez. Yeniden bağlamak için onay gerekir."),
        .maddeler = {},
        .tehlike = true};
    const QString baslik = QStringLiteral("Bağlantı iptal edilsin mi?");
    const QString dugme = QStringLiteral("İptal et");
    const bool tamam = co_await sor(baslik, dugme, ayar);
    // The page may be gone by the time the question is answered, so ben is tested before anything
    // else of the page is used.
    if (!ben || !tamam)
        co_return;
    Json govde{{"id", id}};
    const QString yol = QStringLiteral("/yapay-zeka/iptal");
    const QString hata = QStringLiteral("İptal edilemedi");
    // The last step on purpose: its result is not read and no member is used after it, so no
    // second check of ben is needed. The path and the error text are named locals and live in the
    // coroutine frame until the write ends.
    co_await calistir(yol, std::move(govde), hata, id);
}

} // namespace tarvix
