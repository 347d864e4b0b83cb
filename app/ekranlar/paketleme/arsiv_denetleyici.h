#pragma once

// The packing archive without its widgets, on the paged list's whole-list mode: the query and its
// page (only the newest load's answer is kept; the page shown stays while the next loads), the
// search that waits for the list's 400 ms pause, the selected record with its detail (a late
// answer for another record is dropped) and the protection of a video part.

#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/ekranlar/paketleme/pk_arsiv.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class PaketlemeIstemci;

class ArsivDenetleyici : public SayfaliListe<PkKayitSorgusu, PkKayitSayfasi, SayfaliListeModu::tumu> {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemesiMs = 400;

    explicit ArsivDenetleyici(PaketlemeIstemci &istemci, QObject *ust = nullptr);

    const std::optional<PkKayitSayfasi> &sayfa() const { return sonSayfa(); }
    // The last load's failure as text; empty while one runs or after it was read.
    QString hataMetni() const;
    // The record whose detail is open (the row selected is the base's, by its id).
    const std::optional<PaketlemeKaydi> &detay() const { return detay_; }
    bool detayYukleniyor() const { return detayYukleniyor_; }
    // The chosen part, within the detail's parts; none without parts.
    std::optional<PaketVideo> seciliVideo() const;
    bool varsayilandanFarkli() const { return !(sorgu() == PkKayitSorgusu()); }

    QCoro::Task<> yenile();
    QCoro::Task<> sorguyla(PkKayitSorgusu sorgu);
    // The range dialog's days: from 1 January two years back to today, opening at each field's
    // day (today when it is empty or unreadable).
    struct TarihSecimi {
        QDate ilk, son, baslangic, bitis;
        bool operator==(const TarihSecimi &) const = default;
    };
    static TarihSecimi tarihSecimi(const PkKayitSorgusu &sorgu, const QDate &bugun);
    // A chosen range, with page 1.
    QCoro::Task<> tarihlerle(QDate baslangic, QDate bitis);
    // The search box's text (aramaDegisti): applied with page 1 once typing pauses.
    // A row chosen: selected, its detail read (the row's own fields meanwhile).
    QCoro::Task<> kaydiAc(PaketlemeKaydi kayit);
    void kapat();
    void videoSec(int indeks);
    // Fails with the error's text through koruHatasi.
    QCoro::Task<> koru(qint64 videoId, bool koru);

    // "26–26 / 26": the page's range from the page as answered.
    static QString aralikMetni(const PkKayitSayfasi &s);
    static qint64 sayfaSayisi(const PkKayitSayfasi &s);

Q_SIGNALS:
    void koruHatasi(const QString &metin);

protected:
    QString aramaMetniOku(const PkKayitSorgusu &s) const override { return s.ara; }
    PkKayitSorgusu aramayla(const PkKayitSorgusu &s, const QString &metin) const override;
    void aramaUygula(const QString &metin) override;
    QList<qint64> kimlikler(const PkKayitSayfasi &s) const override;

private:
    PaketlemeIstemci &istemci_;
    std::optional<PaketlemeKaydi> detay_;
    bool detayYukleniyor_ = false;
    int videoIndeksi_ = 0;
};

} // namespace tarvix
