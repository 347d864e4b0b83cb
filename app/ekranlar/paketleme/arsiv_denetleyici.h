#pragma once

// The packing archive without its widgets: the query and its page (only the newest load's answer
// is kept), the search that waits for a 400 ms pause, the selected record with its detail (a late
// answer for another record is dropped) and the protection of a video part.

#include "app/ekranlar/paketleme/pk_arsiv.h"

#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class PaketlemeIstemci;

class ArsivDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemesiMs = 400;

    explicit ArsivDenetleyici(PaketlemeIstemci &istemci, QObject *ust = nullptr);

    const PkKayitSorgusu &sorgu() const { return sorgu_; }
    const std::optional<PkKayitSayfasi> &sayfa() const { return sayfa_; }
    bool yukleniyor() const { return yukleniyor_; }
    const QString &hataMetni() const { return hata_; }
    const std::optional<PaketlemeKaydi> &secili() const { return secili_; }
    const std::optional<PaketlemeKaydi> &detay() const { return detay_; }
    bool detayYukleniyor() const { return detayYukleniyor_; }
    // The chosen part, within the detail's parts; none without parts.
    std::optional<PaketVideo> seciliVideo() const;
    bool varsayilandanFarkli() const { return !(sorgu_ == PkKayitSorgusu()); }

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
    // The search box's text: applied with page 1 once typing pauses.
    void aramaDegisti(const QString &metin);
    bool aramaBekliyor() const { return arama_.isActive(); }
    QCoro::Task<> sec(PaketlemeKaydi kayit);
    void kapat();
    void videoSec(int indeks);
    // Fails with the error's text through koruHatasi.
    QCoro::Task<> koru(qint64 videoId, bool koru);

    // "26–26 / 26": the page's range from the page as answered.
    static QString aralikMetni(const PkKayitSayfasi &s);
    static qint64 sayfaSayisi(const PkKayitSayfasi &s);

Q_SIGNALS:
    void degisti();
    void koruHatasi(const QString &metin);

private:
    PaketlemeIstemci &istemci_;
    PkKayitSorgusu sorgu_;
    std::optional<PkKayitSayfasi> sayfa_;
    bool yukleniyor_ = false;
    QString hata_;
    QString arananMetin_;
    QTimer arama_;
    quint64 kusak_ = 0;
    std::optional<PaketlemeKaydi> secili_;
    std::optional<PaketlemeKaydi> detay_;
    bool detayYukleniyor_ = false;
    int videoIndeksi_ = 0;
};

} // namespace tarvix
