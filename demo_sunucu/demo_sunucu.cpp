#include "demo_sunucu/demo_sunucu.h"

#include "demo_sunucu/derleme_yollari.h"
#include "demo_sunucu/demo_etiketli_metin.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace tarvix::demo {

namespace {

// Answers go out without waiting: a status line, headers and body written apart would otherwise
// hold the body on a kept connection until the client acknowledges the first part, which it
// delays by some 40 ms.
class HemenYazanSunucu : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    // Replaces QTcpServer's own version, so it must do that one's whole job: wrap the descriptor
    // in a socket and queue it. Without addPendingConnection() the HTTP server would never be
    // handed the connection.
    void incomingConnection(qintptr tanitici) override {
        auto *soket = new QTcpSocket(this);
        if (!soket->setSocketDescriptor(tanitici)) {
            delete soket;
            return;
        }
        // Comes after setSocketDescriptor(), since before that there is no native socket for the
        // option to act on.
        soket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(soket);
    }
};

// Gives the method in upper case ("Get" becomes "GET"), the form ayarIsle() compares with.
// valueToKey() returns null for a value the enum does not name, which becomes "?".
QString yontemAdi(QHttpServerRequest::Method yontem) {
    const char *ad = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(yontem));
    return ad ? QString::fromLatin1(ad).toUpper() : QStringLiteral("?");
}

// Piece by piece rather than write(data, headers): its header list is an initializer_list,
// and a handler's headers are known only at run time.
void yanitYaz(QHttpServerResponder &yanitlayici, const DemoYanit &yanit) {
    yanitlayici.writeStatusLine(QHttpServerResponder::StatusCode(yanit.durum));
    yanitlayici.writeHeader("Content-Type", yanit.gonderilecekTur());
    for (const auto &[ad, deger] : yanit.basliklar)
        yanitlayici.writeHeader(ad, deger);
    // HTTP allows no body with these two statuses, so no length is sent either. The empty
    // writeBody() is still needed: it writes the blank line that ends the headers.
    if (yanit.durum == 204 || yanit.durum == 304) {
        yanitlayici.writeBody(QByteArray());
        return;
    }
    const QByteArray govde = yanit.gonderilecekGovde();
    // Writing piece by piece adds no length by itself, and on a kept connection the client needs
    // it to know where the body ends. It counts bytes, not characters.
    yanitlayici.writeHeader("Content-Length", QByteArray::number(govde.size()));
    yanitlayici.writeBody(govde);
}

// False for a body declared as JSON that is not JSON.
bool govdeyiCoz(DemoIstek &istek) {
    const QByteArray tur = istek.baslik("Content-Type").toLower();
    if (tur.contains("json")) {
        // An empty body passes even when declared as JSON; govdeJson is then left as it was.
        if (istek.govde.trimmed().isEmpty())
            return true;
        Json deger = jsonOku(istek.govde);
        if (deger.is_discarded())
            return false;
        istek.govdeJson = std::move(deger);
    } else if (tur.startsWith("application/x-www-form-urlencoded")) {
        QByteArray metin = istek.govde;
        // A form writes a space as '+', which QUrlQuery leaves alone. A real plus arrives as "%2B"
        // and is untouched here, so "a+b%2Bc" decodes to "a b+c".
        metin.replace('+', "%20");
        Json alanlar = Json::object();
        const QUrlQuery form(QString::fromUtf8(metin));
        // Every value becomes a JSON string, numbers too, and a name given twice keeps its last
        // value.
        for (const auto &[ad, deger] : form.queryItems(QUrl::FullyDecoded))
            alanlar[std8(ad)] = std8(deger);
        istek.govdeJson = std::move(alanlar);
    }
    // A body of another type is accepted unparsed; the handler finds it in istek.govde.
    return true;
}

} // namespace

DemoSunucuAyarlari::DemoSunucuAyarlari() = default;
DemoSunucuAyarlari::DemoSunucuAyarlari(const DemoSunucuAyarlari &) = default;
DemoSunucuAyarlari::DemoSunucuAyarlari(DemoSunucuAyarlari &&) noexcept = default;
DemoSunucuAyarlari &DemoSunucuAyarlari::operator=(const DemoSunucuAyarlari &) = default;
DemoSunucuAyarlari &DemoSunucuAyarlari::operator=(DemoSunucuAyarlari &&) noexcept = default;
DemoSunucuAyarlari::~DemoSunucuAyarlari() = default;

DemoSunucu::DemoSunucu(QObject *parent) : DemoSunucu(DemoSunucuAyarlari(), parent) {}

// The switches and the log flag are read from ayarlar_, not from the parameter, which has been
// moved from by then. This relies on ayarlar_ being declared before both members.
DemoSunucu::DemoSunucu(DemoSunucuAyarlari ayarlar, QObject *parent)
    : QAbstractHttpServer(parent), ayarlar_(std::move(ayarlar)), anahtarlar_(ayarlar_.anahtarlar),
      gunluk_(ayarlar_.gunluk) {
    saat_.start();
    // Before the modules: some make their days at registration.
    if (ayarlar_.bugun.isValid())
        demoSaatiKur(ayarlar_.bugun);
    // Needs the clock set above, as the bulletin is made for today's date, and comes before the
    // modules so that they can already read it while registering.
    kurBulteni_ = DemoKurBulteni(demoBugun());
    modulleriKaydet(*this);
}

// A clock fixed for this server (by its settings or "/_demo/ayar") ends with it, so that the next
// server a test makes starts on the system's clock.
DemoSunucu::~DemoSunucu() {
    // The clock is not a member of this object but is shared through the demoSaat functions, so it
    // would outlive the server. An invalid QDateTime gives the system's clock back.
    if (demoSaatSabit())
        demoSaatiKur(QDateTime());
}

QString DemoSunucu::varsayilanVeriDizini() {
    return kaynakYolu(QStringLiteral("demo_sunucu/veri"));
}

// A port_ other than 0 marks a server that is listening. It is set only at the very end, so after
// a failure the call can be repeated, and it then loads the data and runs the load steps again.
bool DemoSunucu::baslat(quint16 port, QString *hata) {
    if (port_ != 0) {
        if (hata)
            *hata = QStringLiteral("Sunucu zaten %1 portunu dinliyor.").arg(port_);
        return false;
    }
    const QString dizin = ayarlar_.veriDizini.isEmpty() ? varsayilanVeriDizini() : ayarlar_.veriDizini;
    if (!veri_.yukle(dizin, hata))
        return false;
    // Runs before the port opens, so no request sees data that is only partly shaped. Steps from
    // an IlkIstekte scope are not in this list.
    for (const auto &is : yuklenince_)
        is(veri_);

    // An own QTcpServer rather than listen(): its error text says why a port was refused.
    auto *tcp = new HemenYazanSunucu(this);
    if (!tcp->listen(QHostAddress::LocalHost, port)) {
        if (hata)
            *hata = QStringLiteral("127.0.0.1:%1 dinlenemedi: %2").arg(port).arg(tcp->errorString());
        delete tcp;
        return false;
    }
    bind(tcp);
    // Read back from the socket, because port 0 lets the system choose one.
    port_ = tcp->serverPort();
    return true;
}

QUrl DemoSunucu::adres() const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port_);
    return url;
}

QUrl DemoSunucu::apiAdresi() const {
    QUrl url = adres();
    url.setPath(QString::fromLatin1(kApiOneki));
    return url;
}

// The load steps of one IlkIstekte scope. Handlers, the stock, the assets and the sales share it
// through shared_ptr, and whichever is used first runs the steps for all of them.
struct DemoSunucu::Erteleme {
    DemoSunucu *sunucu = nullptr;
    std::vector<std::function<void(DemoVeri &)>> isler;
    bool yapildi = false;

    void hazirla() {
        if (yapildi)
            return;
        // Set before the steps run: a step may call stok() or zimmetler(), which come back here
        // for the same scope and would otherwise recurse without end.
        yapildi = true;
        for (const auto &is : isler)
            is(sunucu->veri_);
    }
};

// Makes a new scope the current one. Until the destructor, yol(), kokYol(), yuklenince(),
// stokKoy() and the like attach what they are given to it.
DemoSunucu::IlkIstekte::IlkIstekte(DemoSunucu &sunucu) : sunucu_(sunucu) {
    sunucu_.erteleme_ = std::make_shared<Erteleme>();
    sunucu_.erteleme_->sunucu = &sunucu_;
    sunucu_.ertelemeler_.push_back(sunucu_.erteleme_);
}

// To be called after baslat(): loading replaces the data, and steps that have already run do not
// run again.
void DemoSunucu::ertelenenleriHazirla() {
    for (const auto &e : ertelemeler_)
        e->hazirla();
}

// Only ends the registration; the scope itself lives on in ertelemeler_ and in its handlers.
// Scopes do not nest: after an inner one ends, none is current.
DemoSunucu::IlkIstekte::~IlkIstekte() {
    sunucu_.erteleme_.reset();
}

// Remembers the current scope, or null outside one, so that stok() knows which steps must run
// first.
void DemoSunucu::stokKoy(std::shared_ptr<DemoStok> stok) {
    stok_ = std::move(stok);
    stokErtelemesi_ = erteleme_;
}

// Null until a module has put a stock in. Inside a scope's first use this runs its steps, so even
// this const getter can change the data.
DemoStok *DemoSunucu::stok() const {
    if (stokErtelemesi_)
        stokErtelemesi_->hazirla();
    return stok_.get();
}

void DemoSunucu::zimmetlerKoy(std::shared_ptr<DemoZimmetler> zimmetler) {
    zimmetler_ = std::move(zimmetler);
    zimmetErtelemesi_ = erteleme_;
}

DemoZimmetler *DemoSunucu::zimmetler() const {
    if (zimmetErtelemesi_)
        zimmetErtelemesi_->hazirla();
    return zimmetler_.get();
}

void DemoSunucu::satislarEkle(std::shared_ptr<DemoSatislar> satislar) {
    satislar_.emplace_back(std::move(satislar), erteleme_);
}

// Runs the waiting steps of every scope that added sales, so a single call can pay for several
// modules' data.
QList<DemoSatislar *> DemoSunucu::satislar() const {
    QList<DemoSatislar *> l;
    for (const auto &[s, erteleme] : satislar_) {
        if (erteleme)
            erteleme->hazirla();
        l.append(s.get());
    }
    return l;
}

void DemoSunucu::yuklenince(std::function<void(DemoVeri &)> is) {
    if (erteleme_)
        erteleme_->isler.push_back(std::move(is));
    else
        yuklenince_.push_back(std::move(is));
}

// Wraps a handler so that its scope's steps run before it does. The lambda holds the scope by
// shared_ptr, and after the first request the wrapper costs one flag check.
DemoIsleyici DemoSunucu::ertelenmis(DemoIsleyici isleyici) const {
    if (!erteleme_)
        return isleyici;
    return [e = erteleme_, isleyici = std::move(isleyici)](const DemoIstek &istek) {
        e->hazirla();
        return isleyici(istek);
    };
}

void DemoSunucu::yol(const QString &yontem, const QString &kalip, DemoIsleyici isleyici, Yetki yetki) {
    yonlendirici_.ekle(yontem, kalip, ertelenmis(std::move(isleyici)), yetki);
}

void DemoSunucu::kokYol(const QString &yontem, const QString &kalip, DemoIsleyici isleyici) {
    kokYonlendirici_.ekle(yontem, kalip, ertelenmis(std::move(isleyici)), Yetki::Acik);
}

// Tries the API prefix first, then the root routes, then the settings path, so a root route can
// never take over a path under "/api/mobile". It returns true in every case, 404 included, which
// tells Qt that the request has been dealt with.
bool DemoSunucu::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    const qint64 baslangic = saat_.elapsed();
    // Shared so that a delayed answer can take it into a timer.
    auto yanitlayici = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    // The responder keeps a plain pointer to the socket, which goes away when the client
    // leaves; this one tells.
    const QPointer<QTcpSocket> soket(socket);

    const QUrl url = request.url();
    const QString gunlukYolu = url.path(); // no query: it may carry anything
    // Split while still encoded, so that a "%2F" inside a segment is not yet a separator.
    const QStringList parcalar = DemoYonlendirici::parcala(url.path(QUrl::FullyEncoded));

    // The request object belongs to the connection and is reused: copy what is needed.
    DemoIstek istek;
    istek.yontem = yontemAdi(request.method());
    istek.sorgu = request.query();
    istek.basliklar = request.headers();
    istek.govde = request.body();

    Islem islem;
    if (parcalar.size() >= 2 && parcalar[0] == QLatin1String("api") &&
        parcalar[1] == QLatin1String("mobile")) {
        // "/api/mobile/cari/5" leaves the parts "cari" and "5" and the path "/cari/5"; the bare
        // prefix gives "/".
        const QStringList apiParcalari = parcalar.mid(2);
        istek.yol = QLatin1Char('/') + apiParcalari.join(QLatin1Char('/'));
        islem = apiIsle(istek, apiParcalari);
    } else if (const DemoYonlendirici::Eslesme kok = kokYonlendirici_.bul(istek.yontem, parcalar);
               kok.sonuc == DemoYonlendirici::Eslesme::Sonuc::Bulundu) {
        istek.yol = url.path();
        istek.parametreler = kok.parametreler;
        try {
            // Root handlers get neither a bound user nor a parsed body: istek.govde holds the raw
            // bytes.
            islem.yanit = kok.kural->isleyici(istek);
        } catch (const std::exception &) {
            islem.yanit = zarfHata(500, QStringLiteral("Sunucu hatası."));
        }
    } else if (parcalar == QStringList{QStringLiteral("_demo"), QStringLiteral("ayar")}) {
        istek.yol = QString::fromLatin1(kAyarYolu);
        islem.yanit = ayarIsle(istek, request.remoteAddress().isLoopback());
    } else {
        islem.yanit = zarfHata(404, QStringLiteral("Bulunamadı."));
    }

    if (islem.karar.gecikmeMs <= 0) {
        bitir(yanitlayici, soket, islem.yanit, islem.karar, istek.yontem, gunlukYolu, baslangic);
        return true;
    }
    // With this as its context, the timer is cancelled if the server is destroyed first. The
    // lambda owns copies of all it needs, because the request and perhaps the socket are gone when
    // it fires.
    QTimer::singleShot(
        islem.karar.gecikmeMs, Qt::PreciseTimer, this,
        [this, yanitlayici, soket, yanit = std::move(islem.yanit), karar = islem.karar, yontem = istek.yontem,
         gunlukYolu, baslangic] { bitir(yanitlayici, soket, yanit, karar, yontem, gunlukYolu, baslangic); });
    return true;
}

void DemoSunucu::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    QHttpServerResponder yanitlayici = makeResponder(request, socket);
    yanitYaz(yanitlayici, zarfHata(404, QStringLiteral("Bulunamadı.")));
}

// The order of the checks decides which error wins: a forced error comes before 404 and 405, then
// 401, then 422. The handler runs only once all of them have passed.
DemoSunucu::Islem DemoSunucu::apiIsle(DemoIstek &istek, const QStringList &parcalar) {
    Islem islem;
    islem.karar = anahtarlar_.uygula(istek.yol);
    if (islem.karar.hataDurumu) {
        // A 426 says which version the server demands, as the real one does.
        // A server error before the handler ran says that nothing was written.
        const Json ek = islem.karar.hataDurumu == 426
                            ? Json{{"data", {{"guncelleme_gerekli", true}, {"version", "0.9.0"}}}}
                        : islem.karar.hataDurumu >= 500 ? Json{{"data", {{"yazildi", false}}}}
                                                        : Json::object();
        islem.yanit = zarfHata(islem.karar.hataDurumu, QStringLiteral("Demo sunucu hatası"), ek);
        return islem;
    }

    const DemoYonlendirici::Eslesme eslesme = yonlendirici_.bul(istek.yontem, parcalar);
    switch (eslesme.sonuc) {
    case DemoYonlendirici::Eslesme::Sonuc::YolYok:
        islem.yanit = zarfHata(404, QStringLiteral("Bulunamadı."));
        return islem;
    case DemoYonlendirici::Eslesme::Sonuc::YontemYok:
        islem.yanit = zarfHata(405, QStringLiteral("Bu istek yöntemi desteklenmiyor."));
        return islem;
    case DemoYonlendirici::Eslesme::Sonuc::Bulundu:
        break;
    }

    istek.parametreler = eslesme.parametreler;
    // Done for open routes too, so their handlers can tell who is signed in.
    kullaniciyiBagla(istek);
    if (eslesme.kural->yetki == Yetki::Oturum && !istek.oturumVar()) {
        islem.yanit = zarfHata(401, QStringLiteral("Oturum süresi doldu. Lütfen tekrar giriş yapın."));
        return islem;
    }
    if (!govdeyiCoz(istek)) {
        islem.yanit = zarfHata(422, QStringLiteral("Geçersiz JSON gövdesi."));
        return islem;
    }
    istek.yanitGecikmesiMs = islem.karar.gecikmeMs;

    // A copy: a handler that adds routes may move the rule it came from.
    const DemoIsleyici isleyici = eslesme.kural->isleyici;
    try {
        islem.yanit = isleyici(istek);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s %s%s: işleyici hatası: %s\n", qUtf8Printable(istek.yontem), kApiOneki,
                     qUtf8Printable(istek.yol), e.what());
        islem.yanit = zarfHata(500, QStringLiteral("Sunucu hatası."));
    }
    if (islem.yanit.durum < 200 || islem.yanit.durum > 599)
        islem.yanit = zarfHata(500, QStringLiteral("Sunucu hatası."));
    // The longer delay wins, they are not added up: 300 ms from the switches and 500 ms from the
    // handler give 500 ms.
    islem.karar.gecikmeMs = std::max(islem.karar.gecikmeMs, islem.yanit.gecikmeMs);
    // Replaces the answer after the handler has run, so its changes to the data stay although the
    // client is told of a failure.
    if (islem.karar.yazVeHataDurumu)
        islem.yanit = zarfHata(islem.karar.yazVeHataDurumu, QStringLiteral("Demo sunucu hatası"));
    if (islem.karar.etiketle && !islem.yanit.hamMi())
        etiketliMetinYaz(islem.yanit.govde);
    if (islem.karar.bozukGovde) {
        // Cut inside the JSON, so no reader takes it for a whole answer.
        QByteArray govde = islem.yanit.gonderilecekGovde();
        // A body of 120 bytes is cut to 60. The minimum of 1 keeps something of a one-byte body,
        // and an empty one becomes "{", which is no complete JSON either. The status turns into
        // 200 whatever it was before.
        govde = govde.left(std::max<qsizetype>(1, govde.size() / 2));
        islem.yanit = DemoYanit::ham(govde.isEmpty() ? QByteArray("{") : govde, "application/json", 200);
    }
    return islem;
}

void DemoSunucu::kullaniciyiBagla(DemoIstek &istek) const {
    istek.token = bearerToken(istek.baslik("Authorization"));
    const std::optional<qint64> id = oturumlar_.coz(istek.token);
    if (!id)
        return;
    if (const Json *kayit = veri_.kullanici(*id)) {
        // The id is set together with the record, so a token whose user is not in the data binds
        // neither.
        istek.kullaniciId = id;
        istek.kullanici = *kayit;
    }
}

DemoYanit DemoSunucu::ayarIsle(const DemoIstek &istek, bool yerelden) {
    if (!yerelden)
        return zarfHata(403, QStringLiteral("Demo ayarları yalnızca bu bilgisayardan değiştirilebilir."));
    if (istek.yontem == QLatin1String("GET"))
        return zarfBasari(anahtarlar_.json());
    if (istek.yontem != QLatin1String("POST"))
        return zarfHata(405, QStringLiteral("Bu istek yöntemi desteklenmiyor."));

    Json govde = jsonOku(istek.govde);
    if (govde.is_discarded())
        return zarfHata(422, QStringLiteral("Geçersiz JSON gövdesi."));
    // "bugun": the clock's start ("YYYY-MM-DD" or with "THH:MM"); null gives the system's clock back.
    std::optional<QDateTime> yeniAn;
    if (govde.is_object() && govde.contains("bugun")) {
        const Json an = govde["bugun"];
        if (an.is_null())
            yeniAn = QDateTime();
        else if (an.is_string() && demoAnCoz(QString::fromStdString(an.get<std::string>())).isValid())
            yeniAn = demoAnCoz(QString::fromStdString(an.get<std::string>()));
        else
            return zarfHata(422, QStringLiteral("bugun YYYY-AA-GG ya da YYYY-AA-GGTSS:DD biçiminde olmalı."));
        // Taken out because the rest of the body goes to guncelle() as switches.
        govde.erase("bugun");
    }
    QString hata;
    // A body holding only "bugun" is empty by now and skips the switches; one that was empty from
    // the start still goes to guncelle().
    if ((!yeniAn || !govde.empty()) && !anahtarlar_.guncelle(govde, &hata))
        return zarfHata(422, hata);
    // The clock changes last, so a refused switch leaves it as it was.
    if (yeniAn)
        demoSaatiKur(*yeniAn);
    return zarfBasari(anahtarlar_.json(), QStringLiteral("Demo ayarları güncellendi."));
}

// Ends a request in one of four ways, each logged once: client gone, dropped, cut halfway or
// answered in full. The logged time includes any delay.
void DemoSunucu::bitir(const std::shared_ptr<QHttpServerResponder> &yanitlayici,
                       const QPointer<QTcpSocket> &soket, const DemoYanit &yanit, const AnahtarKarari &karar,
                       const QString &yontem, const QString &gunlukYolu, qint64 baslangic) {
    const qint64 sure = saat_.elapsed() - baslangic;
    if (!soket || soket->state() != QAbstractSocket::ConnectedState) {
        gunlukYaz(yontem, gunlukYolu, QStringLiteral("istemci ayrıldı"), sure);
        return;
    }
    if (karar.dusur) {
        // abort() closes at once and discards unsent data, so the client gets no answer at all,
        // though the handler may have run.
        soket->abort();
        gunlukYaz(yontem, gunlukYolu, QStringLiteral("%1 düşürüldü").arg(yanit.durum), sure);
        return;
    }
    if (karar.yarimKes) {
        const QByteArray govde = yanit.gonderilecekGovde();
        yanitlayici->writeStatusLine(QHttpServerResponder::StatusCode(yanit.durum));
        yanitlayici->writeHeader("Content-Type", yanit.gonderilecekTur());
        // Announces the full length but sends half: with 100 bytes promised and 50 sent, the
        // client can tell that the answer is incomplete.
        yanitlayici->writeHeader("Content-Length", QByteArray::number(govde.size()));
        yanitlayici->writeBody(govde.left(govde.size() / 2));
        // A graceful close: the head and the half reach the client, then the connection ends.
        soket->disconnectFromHost();
        gunlukYaz(yontem, gunlukYolu, QStringLiteral("%1 yarıda kesildi").arg(yanit.durum), sure);
        return;
    }
    yanitYaz(*yanitlayici, yanit);
    gunlukYaz(yontem, gunlukYolu, QString::number(yanit.durum), sure);
}

void DemoSunucu::gunlukYaz(const QString &yontem, const QString &yol, const QString &sonuc, qint64 ms) {
    // Emitted before the log flag is checked, so listeners hear of requests with logging off as
    // well.
    Q_EMIT istekIslendi(yontem, yol);
    if (!gunluk_)
        return;
    std::fprintf(stderr, "%s %s %s %lld ms\n", qUtf8Printable(yontem), qUtf8Printable(yol),
                 qUtf8Printable(sonuc), static_cast<long long>(ms));
    std::fflush(stderr);
}

} // namespace tarvix::demo
