#pragma once

// Sending a warehouse product to a marketplace: what the server prepares for one product and
// platform (category, attributes, brand, images, cost and commission), a category request when
// the server cannot place it, the category and brand searches, the send's form body and its
// outcome, the profit preview of a price, and the client of "/eticaret/ssy/gonder".

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <utility>

namespace tarvix {

class EtAktarim;
class ModulHatasi;
class Kapsayici;

// A marketplace category or brand to pick.
struct SgSecenek {
    QString id{};
    QString ad{};
    bool operator==(const SgSecenek &) const = default;
};

// One mandatory attribute of the marketplace category.
struct SgOzellik {
    QString id{};
    QString ad{};
    bool ozel = false; // free text; else picked from degerler
    QString onDeger{};
    QList<std::pair<QString, QString>> degerler{}; // (value id, label)

    static SgOzellik json(const Json &j);
    // "TR" for an origin, "1" for a count, else "Varsayılan" (by the name).
    QString varsayilanMetin() const;
    // The value the form starts with: a free text's proposal or default; a list's value whose
    // label is that default ("TR" also as Türkiye), else none.
    QString ilkDeger() const;
};

struct SgHazirlik {
    QString baslik{}, urunKod{}, gorsel{}, kategoriId{}, kategoriAdi{}, urunMarkasi{};
    double fiyat = 0, maliyet = 0, komisyonOran = 0, kargoTutar = 0;
    qint64 stok = 0, kdvOran = 0;
    QList<QString> gorseller{};
    QList<SgOzellik> zorunluOzellikler{};
    Json varsayilanlar = Json::object();
    bool zatenVar = false;
    QString zatenId{};
    QString markaAdi{}, markaId{}, markaUyari{};
    QList<SgSecenek> markaSecenekleri{};
    QString paketKaynak{}, katKaynak{};

    static SgHazirlik json(const Json &veri);
    QString kargoSablonu() const;
    QString hazirlikGunu() const;
};

// The server asks for a marketplace category first (a 422 with "kategori_secimi").
class SgKategoriGerekli : public std::exception {
public:
    QString mesaj{};
    QString neden{};
    QString kategoriAdi{};
    std::optional<SgSecenek> oneri{};

    static SgKategoriGerekli json(const Json &zarf);
    // The explanation of the reason for that marketplace name; "" for an unknown reason.
    QString zelpaMetni(const QString &pazaryeri) const;
    const char *what() const noexcept override { return "SgKategoriGerekli"; }
};

struct SgSonuc {
    bool basarili = false;
    QString mesaj{};
    bool tekrar = false;
    bool eslemeVar = false;
    bool eslemeYeni = false;
    QString ayrinti{};

    static SgSonuc json(int durum, const Json &govde);
};

struct SgKar {
    double komisyon = 0, odenecekKdv = 0, netKar = 0, marjYuzde = 0, minFiyat = 0;

    static SgKar hesapla(double kargo, double kdvOrani, double komisyonOrani, double maliyet,
                         double satisFiyati);
};

// The platform code of the send endpoints for a marketplace code; none: it cannot be sent there.
std::optional<QString> sgPlatform(const QString &kod);

// Whether a failed send may have been carried out, so that "Yeniden dene" keeps its id: a lost
// answer, a time-out, a 5xx, a 429, and an answer without an envelope (it may come after the
// product was made on a live marketplace).
bool sgBelirsiz(const ModulHatasi &hata);

// "sg-", the time in base 36, "-" and 12 secure-random base-36 characters.
QString sgIstekKimligi();

struct SgGovdeGirdisi {
    QString platform{};
    qint64 depoUrunId = 0;
    SgHazirlik hazirlik{};
    std::optional<SgSecenek> kategori{};
    double satisFiyati = 0;
    QList<QString> gorseller{};
    QList<std::pair<QString, QString>> ozellikler{}; // attribute id → value, in order
    QString desi{}, kg{}, garanti{}, termin{}, hazirlikGunu{}, kargoSablonu{}, markaAdi{}, markaId{};
};

// The send's form body, keys in the server's order; money with two decimals.
QList<std::pair<QString, QString>> sgGovde(const SgGovdeGirdisi &g);

// The client (per session, ssyGonderIstemciProvider). Every failure is an EtHata but the category
// request; the send's lost answer is one marked belirsiz.
class SsyGonderIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit SsyGonderIstemci(Kapsayici &oturum);
    explicit SsyGonderIstemci(const EtAktarim &aktarim);

    QCoro::Task<SgHazirlik> hazirla(QString platform, qint64 depoUrunId,
                                    std::optional<SgSecenek> kategori) const;
    QCoro::Task<QList<SgSecenek>> kategoriAra(QString platform, QString metin) const;
    QCoro::Task<QList<SgSecenek>> markaAra(QString platform, QString metin) const;
    // A refusal with an envelope (2xx, or 4xx but 401 and 403) is a result; anything else throws.
    QCoro::Task<SgSonuc> gonder(QList<std::pair<QString, QString>> govde, QString kimlik) const;

private:
    const EtAktarim *aktarim_;
};

SsyGonderIstemci &ssyGonderIstemciProvider(Kapsayici &oturum);

} // namespace tarvix
