#pragma once

// The declaration screen's rules without a window: the list filter, the six rights over the
// user's and the reply's, the document check, the edit body, the title suggestion, the form's and
// the payment window's checks, and the file type a downloaded document may be opened as.

#include "app/ekranlar/muhasebe/muhasebe_veri.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// The list filter; replaced as a whole on every change.
struct MhSuzgec {
    QString q;
    QString durum = QStringLiteral("tumu"); // "tumu", "bekliyor", "gecikti", "odendi", "iptal"
    QString tur;                            // empty: every type
    QString dosya = QStringLiteral("tumu"); // "tumu", "var", "yok"

    MhSuzgec kopya(std::optional<QString> q_ = std::nullopt, std::optional<QString> durum_ = std::nullopt,
                   std::optional<QString> tur_ = std::nullopt,
                   std::optional<QString> dosya_ = std::nullopt) const;
    bool bos() const;
    // The items that pass, in the list's order; "gecikti" as of bugun (today when none).
    QList<MhBeyanname> uygula(const QList<MhBeyanname> &liste, const QDate &bugun = {}) const;
    // The same over the items' lower-cased texts made once per list (aramaMetinleri).
    QList<MhBeyanname> uygula(const QList<MhBeyanname> &liste, const QStringList &metinler,
                              const QDate &bugun = {}) const;
    static QStringList aramaMetinleri(const QList<MhBeyanname> &liste);
    // The route's "durum" when it is one of the four states, else "tumu".
    static QString rotaDurumu(const QString &durum);

    bool operator==(const MhSuzgec &) const = default;
};

// The declaration screen's rights, derived again at every drawing.
struct MhBeyannameHaklari {
    bool gor = false;
    bool duzenle = false;
    bool buradaYukle = false;
    bool sil = false;
    bool hesabaIsle = false;
    bool isleGeriAl = false;

    // hesaplar: the reply's payment accounts (none when it carried none).
    static MhBeyannameHaklari hesapla(const RpYetki &yetki, const RpIzinler &izinler,
                                      const std::optional<QList<MhHesap>> &hesaplar);
    bool operator==(const MhBeyannameHaklari &) const = default;
};

// The row actions a declaration offers, in the row's order.
enum class MhSatirEylemi { geriYukle, odendi, odenmedi, duzenle, cope };
QList<MhSatirEylemi> mhSatirEylemleri(const MhBeyanname &b, const MhBeyannameHaklari &h, bool cop);

// The built-in types with the server's labels laid over them, new keys after.
MhEtiketler mhEtiketHaritasi(const MhEtiketler &sunucu);

constexpr qint64 kMhDosyaSiniri = 10LL * 1024 * 1024;
// The message for a document that may not be uploaded, or an empty text.
QString mhDosyaDenetle(const QString &ad, qint64 boyut);

// The extension a document of the content type is written with ("pdf", "jpg", "png", "webp"), or
// an empty text for any other type: such a document is offered to save, never opened.
QString mhUzanti(const QString &icerikTuru);
// The name a downloaded document is written under: the server's safe base name with the
// extension of its type (any other ending kept in the name, never as the extension).
QString mhIndirilenAd(const QString &sunucuAdi, qint64 id, const QString &uzanti);

// An edit's fields as the form holds them.
struct MhFormGirdisi {
    QString aciklama;
    QString baslik;
    std::optional<int> ay;
    std::optional<int> yil;
    std::optional<QDate> sonOdeme;
    std::optional<QString> tur;
    QString tutar; // as typed

    bool operator==(const MhFormGirdisi &) const = default;
};

// Only the changed fields of an edit, in the server's order; amount by 0.004.
Json mhDuzenlemeGovdesi(const MhBeyanname &k, const MhFormGirdisi &g);

// The previous month of bugun, and its year.
int mhVarsayilanAy(const QDate &bugun);
int mhVarsayilanYil(const QDate &bugun);
extern const char *const kMhAylar[12];
// The title proposed for a type and a period; empty without a type.
QString mhBaslikOnerisi(const std::optional<QString> &tur, const std::optional<int> &ay,
                        const std::optional<int> &yil, const MhEtiketler &turler);

// Every message of the form at once (field → message); dosyaHatasi is the drop area's own.
MhEtiketler mhFormDenetle(const MhFormGirdisi &g, bool yeni, bool dosyaVar, const QString &dosyaHatasi);

// The payment window's checks: the message, or an empty text. hesapId is the selected account
// while the switch is on.
struct MhOdemeDenetimi {
    QString hata;
    double tutar = 0;
};
MhOdemeDenetimi mhOdemeDenetle(const QString &tutarMetni, bool hesabaIsle, std::optional<qint64> hesapId,
                               const QList<MhHesap> &hesaplar);
// The account selected when the section first shows: the default one, else the first.
std::optional<qint64> mhVarsayilanHesap(const QList<MhHesap> &hesaplar);

} // namespace tarvix
