#pragma once

#include "demo_sunucu/demo_json.h"

#include <QString>

#include <optional>

namespace tarvix::demo {

// One switch of the uncertain-write tests: a value (0 = off) that may be limited to a path
// prefix and to a number of requests.
struct DemoAnahtari {
    int deger = 0;
    // After "/api/mobile", matched by whole segments: "/kasa/complete" covers
    // "/kasa/complete" and "/kasa/complete/7", not "/kasa/completed". Empty: every path.
    QString yolOneki;
    std::optional<int> kalan; // requests it still applies to; none: until changed

    bool acik() const { return deger != 0; }
    bool uyar(const QString &yol) const;
    // True when it applies to this request, which then counts; it turns off when the count
    // runs out.
    bool tuket(const QString &yol);
};

// What the switches decided for one request.
struct AnahtarKarari {
    int gecikmeMs = 0;
    int hataDurumu = 0;
    bool dusur = false;
    int yazVeHataDurumu = 0; // the handler ran; this error status goes out instead of its answer
    bool yarimKes = false;   // the handler ran; its head and half its body go out, then the close
    bool etiketle = false;   // the handler ran; its texts meant for people carry HTML tags
    bool bozukGovde = false; // the handler ran; a 200 goes out whose body is not readable JSON
};

// The switches. On the command line they apply to every request; at run time
// POST "/_demo/ayar" sets them, each with its own prefix and count.
class DemoAnahtarlari {
public:
    // Out of line, as the server's settings that hold them.
    DemoAnahtarlari();
    DemoAnahtarlari(const DemoAnahtarlari &);
    DemoAnahtarlari(DemoAnahtarlari &&) noexcept;
    DemoAnahtarlari &operator=(const DemoAnahtarlari &);
    DemoAnahtarlari &operator=(DemoAnahtarlari &&) noexcept;
    ~DemoAnahtarlari();

    DemoAnahtari gecikme;    // "gecikme_ms": wait this long before answering
    DemoAnahtari hata;       // "hata_durumu": answer this error status instead, handler not run
    DemoAnahtari yazVeDusur; // "yaz_ve_dusur": run the handler, then close without a reply
    DemoAnahtari yazVeHata;  // "yaz_ve_hata": run the handler, then answer this 5xx status
    // "yaz_ve_yarim_kes": run the handler, then send the reply's head and part of its body and
    // close. Unlike a close before the first byte, no network layer sends the request again.
    DemoAnahtari yazVeYarimKes;
    // "yaz_ve_bozuk_govde": run the handler, then answer 200 with a whole body that cannot be
    // read (the first half of its JSON), as a proxy that mangles answers would. The exchange ends
    // cleanly: only the body tells the client something went wrong.
    DemoAnahtari yazVeBozukGovde;
    // "etiketli_metin": every text of the answer meant for people (names, notes, titles, messages)
    // ends in HTML tags (demo_etiketli_metin.h), as a hostile account name would; what the client
    // shows of it must show the tags as characters.
    DemoAnahtari etiketliMetin;

    static constexpr int kEnUzunGecikmeMs = 600000;

    // Each switch that applies to the path is counted once.
    AnahtarKarari uygula(const QString &yol);

    // {"gecikme_ms": {"deger": 0, "yol_oneki": null, "kalan": null}, "hata_durumu": {…},
    //  "yaz_ve_dusur": {"deger": false, …}, "yaz_ve_hata": {…}, "yaz_ve_yarim_kes": {…},
    //  "yaz_ve_bozuk_govde": {…}, "etiketli_metin": {"deger": false, …}}
    Json json() const;

    // Applies a body of POST "/_demo/ayar". A switch is given as a bare value, limited by the
    // body's top-level "yol_oneki" and "kalan", or as an object as json() writes it; 0, false
    // or null turns it off; "sifirla": true turns all off first. Switches the body does not
    // name stay as they are. Nothing changes when the body is wrong.
    bool guncelle(const Json &govde, QString *hata);

    void sifirla() { *this = DemoAnahtarlari(); }

    // "/api/mobile/kasa/" → "/kasa"; "/" and "" → "" (every path).
    static QString onekiDuzenle(const QString &onek);
};

} // namespace tarvix::demo
