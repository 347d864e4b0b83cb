#pragma once

// The records of a quote apart from its lines and totals: the header, the rights, the editor's
// choice lists, the view options, the pre-send check with its approval state, and the answer to
// a keyed creation. All are values read leniently; none fails to read.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <string_view>

namespace tarvix {

struct MobileUser;

// The document header, kept as the server's map with lenient views on it.
class TeklifBelge {
public:
    TeklifBelge() = default;
    explicit TeklifBelge(Json harita);

    const Json &json() const { return m_; }

    qint64 id() const;
    // "teklif_no", else "no"; "" when both are empty.
    QString no() const;
    // no, or "#" and the id.
    QString gorunenNo() const;
    // "revizyon_no", else (when that is absent or null) "revizyon".
    qint64 revizyonNo() const;
    // "belge_turu", "urun_teklifi" when empty.
    QString belgeTuru() const;
    bool sozlesmeMi() const;
    // "durum_kod", "hazirlik" when empty.
    QString durumKod() const;
    // A sent document is locked: changes need a new revision.
    bool kilit() const;
    // "dahil" when the trimmed "kdv_modu" is "dahil", else "haric".
    QString kdvModu() const;
    qint64 sablonId() const;
    // The template engine of the document.
    qint64 motor() const;
    // The header banner: 0 when "is_custom_header" is there and not set; else the first of
    // "banner_id", "header_banner_id", "ust_bilgi_id" that is not null.
    qint64 bannerId() const;
    QString unvan() const;
    QString icNot() const;
    // The trimmed text of any key.
    QString alan(std::string_view anahtar) const;

    // A copy with the entries of ekler added or replaced.
    TeklifBelge ile(const Json &ekler) const;

private:
    Json m_ = Json::object();
};

// The user's rights on quotes. A right holds on a screen only when both the server's block of the
// document and the session grant it (ve). They only decide what screens offer: the server checks
// every write itself.
struct TeklifIzinleri {
    bool goruntule = false; // "quotes.view"
    bool olustur = false;   // "quotes.create"
    bool duzenle = false;   // "quotes.edit"
    bool sil = false;       // "quotes.delete"
    bool gonder = false;    // "quotes.send"
    bool ayarlar = false;   // "quotes.settings"
    bool onayla = false;    // "quotes.approve"

    // A server block: a list of granted keys, or a map by key ("quotes.edit") or short name
    // ("edit"). A field a list leaves out is not granted; one a map leaves out is, but for
    // approval. An empty block, or none, gives none: the session's rights apply.
    static std::optional<TeklifIzinleri> json(const Json &v);
    // The session's rights: a right the server refused this session is off; approval needs a user
    // who owns the company or holds "quotes.approve" one by one; the others hold without a user,
    // for the owner, and otherwise as MobileUser::can says.
    static TeklifIzinleri oturumdan(const MobileUser *kullanici, const QSet<QString> &reddedilen);
    // Field by field, true only where both are.
    TeklifIzinleri ve(const TeklifIzinleri &diger) const;

    bool operator==(const TeklifIzinleri &) const = default;
};

size_t qHash(const TeklifIzinleri &izinler, size_t tohum = 0);

// One text template, banner or document template.
struct TeklifSecenek {
    qint64 id = 0;
    QString baslik;
    QString metin; // the template's body (HTML or markup), may be empty
    bool varsayilan = false;

    static TeklifSecenek json(const Json &m);
    // The maps of a list whose "id" is above 0.
    static QList<TeklifSecenek> liste(const Json &v);
};

class TeklifBelge;

// One of the company's bank accounts.
struct TeklifBanka {
    QString id; // as the server sends it
    QString baslik;
    QString tlIban;
    QString euroIban;
    QString dolarIban;

    static TeklifBanka json(const Json &m);
    // The account the document shows: its three IBANs equal the header's (spaces and case
    // aside) and the header's "banka_baslik" is empty or the account's title.
    bool belgedeMi(const TeklifBelge &belge) const;
};

// The editor's choice lists.
struct TeklifSecenekler {
    QList<TeklifSecenek> odeme, teslim, gecerlilik, ticari, notlar, bannerlar, sablonlar;
    QList<TeklifBanka> bankalar;

    static TeklifSecenekler json(const Json &v);
    // The presets of a header field ("odeme_plani", "teslim_sekli", "gecerlilik", "ticari_kosul",
    // "notlar"); none for any other key.
    QList<TeklifSecenek> alanIcin(const QString &alan) const;
};

// The document's view options, a flag per option.
class TeklifGorunum {
public:
    // The options in their order with their defaults.
    static const QList<std::pair<QString, bool>> &secenekler();

    TeklifGorunum() = default;
    // Each option from its entry, with its default; an older document's "kdv" and
    // "kdv_goster" stand in for the two VAT options when those are absent.
    static TeklifGorunum json(const Json &v);

    // The option's value, else its default, else false.
    bool operator[](const QString &secenek) const;
    // All eight options in their order: the form sent when the options are saved.
    Json json() const;
    TeklifGorunum ile(const QString &secenek, bool deger) const;

private:
    Json m_ = Json::object();
};

// One finding of the pre-send check.
struct TeklifBulgu {
    QString seviye; // "engel", "uyari" or "bilgi"
    QString kod;
    QString mesaj;
};

// The manager-approval state.
struct TeklifOnay {
    bool gerekli = false;
    bool onayli = false;
    std::optional<double> esik{}; // the discount threshold in percent, never negative
    double enYuksekIskonto = 0;

    // None for anything that is no object.
    static std::optional<TeklifOnay> json(const Json &v);
    // Why the approval is needed: "%10 üzeri satır iskontosu (en yüksek %12,5)".
    QString metin() const;
};

// The result of the pre-send check.
struct TeklifKontrol {
    int engel = 0;
    int uyari = 0;
    int bilgi = 0;
    QList<TeklifBulgu> bulgular;
    std::optional<bool> gonderilebilir;
    std::optional<TeklifOnay> onay;

    static TeklifKontrol json(const Json &icerik);
    // The blocking findings a screen counts (approval and missing contact aside), bounded by the
    // server's verdict.
    int engelSayisi() const;
};

// The answer of a creation, a copy or a revision.
struct TeklifYeniBelge {
    qint64 id = 0;
    QString no;
    // The server had carried out this keyed request before and answers with that document.
    bool mukerrer = false;

    static TeklifYeniBelge json(const Json &icerik);
};

} // namespace tarvix
