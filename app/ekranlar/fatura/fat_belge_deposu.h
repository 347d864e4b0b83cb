#pragma once

// The invoice documents kept on this computer: one folder per company under "zelpa_fatura" in
// this user's cache folder (mode 0700, checked to be ours; files 0600). Every failure here falls
// back to downloading again; cleaning never reports anything.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

// At least 5 bytes, the first five "%PDF-".
bool fatPdfMi(const QByteArray &baytlar);

// The name offered to the user: ad with every character outside A-Z, a-z, 0-9, "_", "." and "-"
// made "_" ("fatura" when empty), "_", the id, "." and the format's extension: ABC2024/7 of 15 as
// PDF gives "ABC2024_7_15.pdf".
QString fatBelgeAdi(const QString &ad, qint64 id, const QString &format);

// A file name the server sent, reduced to a safe base name with the format's extension: the last
// part of a path, letters, digits, "_", "-" and "." kept, anything else "_", no leading dot. Empty
// when nothing is left.
QString fatGuvenliAd(const QString &sunucuAdi, const QString &format);

// One fetched document. Immutable; the screen that asked for it owns it.
struct FatBelge {
    qint64 id = 0;
    QString format{};  // "pdf", "xml", "ubl", "html", "csv"
    QString ad{};      // offered to the user
    QString yol{};     // the copy on disk; empty when none could be written
    QString anahtar{}; // the cleaned version key
    QByteArray baytlar{};

    bool pdf() const { return format == u"pdf"; }
    // Never handed to another program: opening saves them instead. Server CSVs carry supplier
    // names from incoming e-invoices, so they count too.
    bool yalnizKaydet() const;
    bool operator==(const FatBelge &) const = default;
};

class FatBelgeDeposu {
public:
    static constexpr int kAdaySayisi = 20;
    static constexpr qint64 kEskimeSaniyesi = 86400;

    explicit FatBelgeDeposu(QString dizin = varsayilanDizin());

    // "zelpa_fatura" in this user's cache folder (a private temporary folder when the system
    // names none).
    static QString varsayilanDizin();
    const QString &dizin() const { return dizin_; }
    QString firmaDizini(qint64 firmaId) const;

    // id "-" format "-" cleaned key (or "x") ["-" n when n ≥ 1] "." extension.
    static QString dosyaAdi(qint64 id, const QString &format, const QString &anahtar, int n);
    static QString uzanti(const QString &format);
    // Only A-Z, a-z and 0-9 are kept.
    static QString temizAnahtar(const QString &metin);

    // A sound cached copy: never for an empty key; the first of the 20 names that holds at least
    // one byte (a PDF that begins as one).
    std::optional<QString> bul(qint64 firmaId, qint64 id, const QString &format,
                               const QString &anahtar) const;
    // Writes under the first of the 20 names that can be written (a name held by something that
    // cannot be replaced goes on to the next); throws std::runtime_error with the last failure.
    QString yaz(qint64 firmaId, qint64 id, const QString &format, const QString &anahtar,
                const QByteArray &baytlar) const;
    // A fresh copy for another program: "gecici-" + milliseconds + "-" + ad in the company folder
    // (characters a file name may not hold made "_", "belge" when empty). Throws on failure.
    QString geciciYaz(qint64 firmaId, const QString &ad, const QByteArray &baytlar,
                      qint64 simdiMs = QDateTime::currentMSecsSinceEpoch()) const;

    // Files older than 24 hours anywhere below, then every entry of the root but the company's
    // folder (none or 0 and below: only the old files). Links are removed themselves, never
    // followed.
    void supur(std::optional<qint64> firmaId, const QDateTime &simdi) const;
    void eskileriSil(const QDateTime &simdi) const;
    void firmayiSil(qint64 firmaId) const;

private:
    QString dizin_;
};

} // namespace tarvix
