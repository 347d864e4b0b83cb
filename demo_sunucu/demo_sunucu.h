#pragma once

#include "demo_sunucu/demo_anahtarlari.h"
#include "demo_sunucu/demo_etiket_siparisleri.h"
#include "demo_sunucu/demo_faturalar.h"
#include "demo_sunucu/demo_finans.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_kur_bulteni.h"
#include "demo_sunucu/demo_pazaryeri_basimlari.h"
#include "demo_sunucu/demo_satislar.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/demo_yonlendirici.h"
#include "demo_sunucu/demo_zimmetler.h"
#include "demo_sunucu/oturum_deposu.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QHttpServerResponder;

namespace tarvix::demo {

class DemoTeklifler;
class DemoPaketSiparisleri;

inline constexpr const char *kApiOneki = "/api/mobile";
inline constexpr const char *kAyarYolu = "/_demo/ayar";

struct DemoSunucuAyarlari {
    // Made and moved out of line: nearly every test builds one, and the implicit members over
    // these fields were written again in each of their compiles.
    DemoSunucuAyarlari();
    DemoSunucuAyarlari(const DemoSunucuAyarlari &);
    DemoSunucuAyarlari(DemoSunucuAyarlari &&) noexcept;
    DemoSunucuAyarlari &operator=(const DemoSunucuAyarlari &);
    DemoSunucuAyarlari &operator=(DemoSunucuAyarlari &&) noexcept;
    ~DemoSunucuAyarlari();

    QString veriDizini;         // empty: the data folder of the source tree
    DemoAnahtarlari anahtarlar; // switches at start
    bool gunluk = true;         // one line per request on stderr
    int pazaryeriDemoSn = 0;    // a demo marketplace alert every this many seconds; 0: none
    // Above 0: the first device that asks for labels becomes the printer computer, and a new
    // order waits for its label every this many seconds (moduller/etiket_baski).
    int etiketDemoSn = 0;
    // Above 0: the first device that asks becomes the cafe kitchen's printer computer, and a table
    // orders something for the kitchen every this many seconds (moduller/kafe/kafe_mutfak.cpp).
    int kafeMutfakDemoSn = 0;
    // Above 0: a guest's QR order or table call every this many seconds (moduller/kafe/kafe_qr.cpp).
    int kafeQrDemoSn = 0;
    int uretilenCariSayisi = 0; // above 0: the account module serves this many generated accounts
    int kasaUrunSayisi = 0;     // above 0: the till's catalogue is filled up to this many products
    int depoUrunSayisi = 3000;  // the warehouse's product cards, generated up to this many
    QString guncellemeKipi;     // what the update check offers (moduller/guncelleme); empty: nothing

    // The invoices (moduller/fatura): how many, and whether they answer as an older server's.
    int faturaSayisi = 400;
    bool faturaEskiSunucu = false;

    // The marketplace hub (moduller/pazaryeri): orders per channel, and whether every hub path
    // answers as a server without the hub (an HTML 404).
    int pazaryeriSiparisSayisi = 600;
    bool pazaryeriEskiSunucu = false;

    // The quotes (moduller/teklif): how many are generated (up to 20,000), how many lines the first
    // generated one has (0: as drawn), and whether every quote path answers as a server without it.
    int teklifSayisi = 600;
    int teklifKalem = 0;
    bool teklifEskiSunucu = false;
    bool teklifBaglantisiz = false; // the share-link service missing from the start
    // Above 0: this many generated contracts, a clause library of 2,000 and 150 clauses on the
    // first contract (the contract benchmarks); 0: 40 contracts and about 80 clauses.
    int teklifSozlesme = 0;
    // Above 300: the quote catalogue holds this many products (the catalogue benchmarks).
    int teklifKatalog = 0;

    // The settings' user list (moduller/ayarlar): this many generated users besides the demo
    // company's own (the large set of the users page).
    int ayarlarKullanici = 0;
    // Moderation (moduller/ayarlar): this many reported team messages instead of 150 (the large set).
    int moderasyonKayit = 0;

    // The web store's orders (moduller/eticaret): how many in all (0: about 250 a month), and
    // whether the store answers as not set up.
    int eticaretSiparisSayisi = 0;
    bool eticaretKuruluDegil = false;
    int eticaretKategoriSayisi = 0; // 0: about 400
    int eticaretMarkaSayisi = 0;    // 0: 150
    int eticaretKuponSayisi = 0;    // 0: 250
    bool eticaretKatalogEski = false;
    // Cash and bank (moduller/finans): how many movements are generated (up to 200,000), and whether
    // every finance path answers as a server without the module.
    int finansHareketSayisi = 5000;
    int finansCekSayisi = 300;     // cheques and notes, up to 20,000
    int finansMasrafSayisi = 1500; // expenses, up to 50,000
    bool finansEskiSunucu = false;
    // Accounting (moduller/muhasebe): how many tax declarations are made (up to 5,000), and whether
    // its paths answer as a server without the module.
    int beyannameSayisi = 200;
    bool muhasebeEskiSunucu = false;
    // The digital agency (moduller/dijital): 200 clients, 20,000 posts and 5,000 payments instead
    // of about 40, 2,500 and 480, and whether every agency path answers as a server without it.
    bool dijitalBuyuk = false;
    bool dijitalEskiSunucu = false;
    // This month's posts waiting for AI approval in the content calendar (up to 2,000).
    int dijitalAiBekleyen = 40;
    // Support tickets (moduller/destek): how many are made (up to 5,000; the list answers the
    // newest 300).
    int destekTalepSayisi = 60;
    // The team workspace (moduller/teams): this many messages in the owner's first direct
    // conversation (0: 20 to 400 as in every other), and 1,000 colleagues in all with it, a
    // project of 200 members, 20 sections and 50 meetings and one of 5 members.
    int teamsMesajSayisi = 0;
    // Product feedback records of the demo company ("--geri-bildirim-kayit").
    int geriBildirimKayitSayisi = 40;
    // Rows of each of the home dashboard's stock warning lists ("--ana-sayfa-stok"); 0: those the
    // warehouse's cards give, at most 30.
    int anaSayfaStokSatiri = 0;
    // The reports leave out the server's VAT carry figures and summary (the client chains them).
    bool raporlarYalin = false;
    // The company calendar (moduller/takvim): how many events are generated around today (0: about
    // 400, up to 20,000), and whether every calendar path answers as a server without it.
    int takvimEtkinlikSayisi = 0;
    bool takvimEskiSunucu = false;
    // The calendar's reports hold 30,000 reminder definitions and 200,000 notifications.
    bool takvimRaporBuyuk = false;
    // The staff register (moduller/personel): how many people (0: about 85, up to 5,000, with
    // twenty records each), and whether every staff path answers as a server without the module.
    int personelSayisi = 0;
    bool personelEskiSunucu = false;
    bool personelEskiZimmet = false; // only "/personel/zimmet" an HTML 404
    // Production (moduller/uretim): 5,000 recipes and 50,000 orders instead of about 150 and 400,
    // and whether every production path answers as a server without the module.
    bool uretimBuyuk = false;
    bool uretimEskiSunucu = false;

    // The key price previews are signed with; empty: a random one per run.
    QByteArray fiyatImzaAnahtari;

    // Valid: the stand-in's clock starts at this moment (demo_saat.h) when the server is made,
    // and gets the system's back when it goes.
    QDateTime bugun;
};

// The local stand-in for the company's server: answers on 127.0.0.1 with the envelope, bearer
// tokens and the endpoints of the modules under moduller/, over demo data held in memory.
class DemoSunucu : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit DemoSunucu(QObject *parent = nullptr);
    explicit DemoSunucu(DemoSunucuAyarlari ayarlar, QObject *parent = nullptr);
    ~DemoSunucu() override;

    // Loads the data folder (what was in memory before is replaced) and listens on 127.0.0.1
    // (port 0: any free port). Only once per object.
    bool baslat(quint16 port = 0, QString *hata = nullptr);
    quint16 port() const { return port_; }
    QUrl adres() const;     // http://127.0.0.1:<port>
    QUrl apiAdresi() const; // http://127.0.0.1:<port>/api/mobile

    // Adds a route; kalip is relative to "/api/mobile" and may capture segments with ":name".
    // A handler may throw: the client then gets a 500 envelope.
    void yol(const QString &yontem, const QString &kalip, DemoIsleyici isleyici, Yetki yetki = Yetki::Oturum);
    // A route outside "/api/mobile", such as a public page of the web panel: kalip is the whole
    // path. Open to anyone; the switches of kAyarYolu do not apply.
    void kokYol(const QString &yontem, const QString &kalip, DemoIsleyici isleyici);
    // Runs once the data folder is loaded, before the first request: a module that shapes its
    // documents from the switches (a generated catalogue) does it here. Inside an IlkIstekte scope
    // it runs before the first request that reaches one of that scope's routes instead.
    void yuklenince(std::function<void(DemoVeri &)> is);

    // While it lives, the routes a module adds and the load steps it gives wait for one another:
    // the steps run, in their order, just before the first of those routes answers. A module whose
    // data takes long to make (the warehouse's generated catalogue) is then paid for only by the
    // runs that use it; most stand-ins a test starts never ask for it.
    // Runs now every load step still waiting for its first request (the program's stand-in does,
    // so it answers its first pages as fast as the rest; so does a test that times them).
    void ertelenenleriHazirla();
    class IlkIstekte {
    public:
        explicit IlkIstekte(DemoSunucu &sunucu);
        ~IlkIstekte();
        IlkIstekte(const IlkIstekte &) = delete;
        IlkIstekte &operator=(const IlkIstekte &) = delete;

    private:
        DemoSunucu &sunucu_;
    };
    const DemoYonlendirici &yonlendirici() const { return yonlendirici_; }

    const DemoSunucuAyarlari &ayarlar() const { return ayarlar_; }
    DemoVeri &veri() { return veri_; }
    const DemoVeri &veri() const { return veri_; }
    OturumDeposu &oturumlar() { return oturumlar_; }
    DemoAnahtarlari &anahtarlar() { return anahtarlar_; }
    // The warehouse other modules post to, when the warehouse module put one in place. Put in
    // from inside an IlkIstekte scope, its data is made on the first use, as for a request.
    void stokKoy(std::shared_ptr<DemoStok> stok);
    DemoStok *stok() const;
    // The assets handed to people, when the warehouse put them in place; made on first use like
    // the warehouse's stock.
    void zimmetlerKoy(std::shared_ptr<DemoZimmetler> zimmetler);
    DemoZimmetler *zimmetler() const;
    // The quotes the account module lists, when the quote module put them in place.
    void teklifKoy(std::shared_ptr<DemoTeklifler> teklifler) { teklifler_ = std::move(teklifler); }
    DemoTeklifler *teklifler() const { return teklifler_.get(); }
    // The label orders the label modules share (demo_etiket_siparisleri.h); none until put in.
    void etiketSiparisleriKoy(std::shared_ptr<DemoEtiketSiparisleri> s) { etiketSiparisleri_ = std::move(s); }
    DemoEtiketSiparisleri *etiketSiparisleri() const { return etiketSiparisleri_.get(); }
    // The marketplace orders' label prints (demo_pazaryeri_basimlari.h); none until put in.
    void pazaryeriBasimlariKoy(std::shared_ptr<DemoPazaryeriBasimlari> b) {
        pazaryeriBasimlari_ = std::move(b);
    }
    DemoPazaryeriBasimlari *pazaryeriBasimlari() const { return pazaryeriBasimlari_.get(); }
    // The finance accounts the account module's payments post to, when the finance module put them in.
    void finansKoy(std::shared_ptr<DemoFinans> finans) { finans_ = std::move(finans); }
    DemoFinans *finans() const { return finans_.get(); }
    // The invoices the reports add up, when the invoice module put them in.
    void faturalarKoy(std::shared_ptr<DemoFaturalar> f) { faturalar_ = std::move(f); }
    DemoFaturalar *faturalar() const { return faturalar_.get(); }
    // The sales a module keeps (demo_satislar.h), in the order they were put in; each made on its
    // first use when put in from inside an IlkIstekte scope.
    void satislarEkle(std::shared_ptr<DemoSatislar> satislar);
    QList<DemoSatislar *> satislar() const;
    // The central bank's bulletin every module's rates come from (demo_kur_bulteni.h).
    const DemoKurBulteni &kurBulteni() const { return kurBulteni_; }
    // The packing stand-in's orders (demo_paket_siparisleri.h); none until put in.
    void paketSiparisleriKoy(std::shared_ptr<DemoPaketSiparisleri> s) { paketSiparisleri_ = std::move(s); }
    DemoPaketSiparisleri *paketSiparisleri() const { return paketSiparisleri_.get(); }

    // Issues a bearer token for the user, as a sign-in would.
    QString oturumAc(qint64 kullaniciId) { return oturumlar_.ac(kullaniciId); }

    void gunlukAc(bool acik) { gunluk_ = acik; }

    static QString varsayilanVeriDizini();

Q_SIGNALS:
    // Each answered or dropped request, as the log line names it (tests count them).
    void istekIslendi(const QString &yontem, const QString &yol);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Islem {
        DemoYanit yanit;
        AnahtarKarari karar;
    };

    Islem apiIsle(DemoIstek &istek, const QStringList &parcalar);
    DemoYanit ayarIsle(const DemoIstek &istek, bool yerelden);
    void kullaniciyiBagla(DemoIstek &istek) const;
    void bitir(const std::shared_ptr<QHttpServerResponder> &yanitlayici, const QPointer<QTcpSocket> &soket,
               const DemoYanit &yanit, const AnahtarKarari &karar, const QString &yontem,
               const QString &gunlukYolu, qint64 baslangicMs);
    void gunlukYaz(const QString &yontem, const QString &yol, const QString &sonuc, qint64 ms);

    DemoSunucuAyarlari ayarlar_;
    DemoYonlendirici yonlendirici_;
    DemoYonlendirici kokYonlendirici_;
    DemoVeri veri_;
    std::vector<std::function<void(DemoVeri &)>> yuklenince_;
    struct Erteleme;
    std::shared_ptr<Erteleme> erteleme_; // the IlkIstekte scope being filled, if any
    std::vector<std::shared_ptr<Erteleme>> ertelemeler_;
    std::shared_ptr<Erteleme> stokErtelemesi_; // the scope the warehouse came from
    std::shared_ptr<DemoZimmetler> zimmetler_;
    std::shared_ptr<Erteleme> zimmetErtelemesi_;
    DemoIsleyici ertelenmis(DemoIsleyici isleyici) const;
    OturumDeposu oturumlar_;
    DemoAnahtarlari anahtarlar_;
    std::shared_ptr<DemoStok> stok_;
    std::shared_ptr<DemoTeklifler> teklifler_;
    std::shared_ptr<DemoEtiketSiparisleri> etiketSiparisleri_;
    std::shared_ptr<DemoPazaryeriBasimlari> pazaryeriBasimlari_;
    std::shared_ptr<DemoFinans> finans_;
    std::shared_ptr<DemoFaturalar> faturalar_;
    std::shared_ptr<DemoPaketSiparisleri> paketSiparisleri_;
    std::vector<std::pair<std::shared_ptr<DemoSatislar>, std::shared_ptr<Erteleme>>> satislar_;
    DemoKurBulteni kurBulteni_;
    quint16 port_ = 0;
    bool gunluk_ = true;
    QElapsedTimer saat_;
};

} // namespace tarvix::demo
