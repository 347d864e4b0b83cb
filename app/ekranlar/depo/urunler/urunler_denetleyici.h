#pragma once

#include "app/ekranlar/depo/urunler/urun_saglayicilar.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

// The product list without a window: the current query, the header (counters, filter options,
// the write right, the summary panels), the page of the query and the last page received (kept
// on screen while a newer one loads or after a reload failed), the 300 ms search pause, whether
// the user opened the advanced filters, and the matrix switch's busy flag. The route's query only
// seeds it; it is never written back.
class UrunlerDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{300};

    UrunlerDenetleyici(Kapsayici &oturum, UrunSorgusu sorgu, QObject *ust = nullptr);
    ~UrunlerDenetleyici() override;

    Kapsayici &oturum() const { return oturum_; }
    const UrunSorgusu &sorgu() const { return sorgu_; }
    // The header once it arrived; none while it loads for the first time or after it failed.
    const UrunBasligi *baslik() const;
    bool baslikYukleniyor() const;
    // Grows with every change of the header's state.
    int baslikSurumu() const { return baslikSurumu_; }
    // "yazabilir" of the header; false without one.
    bool yazabilir() const;
    const std::optional<UrunListesi> &sonListe() const { return sonListe_; }
    bool yukleniyor() const;
    bool ilkYukleme() const { return yukleniyor() && !sonListe_; }
    // The failure of the page, only while no earlier page is on screen.
    std::exception_ptr hata() const;
    // The advanced filters show: opened by the user, or an advanced filter is on.
    bool gelismisGorunur() const { return gelismisAcik_ || sorgu_.gelismisFiltre() > 0; }
    bool gelismisAcik() const { return gelismisAcik_; }
    bool matrisMesgul() const { return matrisMesgul_; }

    void filtrele(const UrunSorgusu &sorgu);
    // Every filter off and the search box emptied; the page size stays.
    void temizle();
    void gelismisCevir();
    // The header and the current page.
    void tazele();
    // The header and every cached page (a card changed).
    void tumunuTazele();
    void sayfayiTazele();
    void sayfalariTazele();
    // The search box's text: a search 300 ms after the last change, when it differs.
    void aramaDegisti(const QString &metin);
    bool aramaBekliyor() const { return arama_.isActive(); }

    // The matrix switch: busy while it runs, every page reloaded after it; the failure is
    // thrown to the caller.
    QCoro::Task<> matrisAyarla(bool acik);

Q_SIGNALS:
    void degisti();
    // The search box is to show this text (clear).
    void aramaMetni(const QString &metin);

private:
    void sayfaDegisti();

    Kapsayici &oturum_;
    UrunSorgusu sorgu_;
    QString bekleyenArama_;
    QTimer arama_;
    int baslikSurumu_ = 0;
    bool gelismisAcik_ = false;
    bool matrisMesgul_ = false;
    std::optional<UrunListesi> sonListe_;
    UrunBasligiSaglayici::Izleme baslik_;
    UrunListesiSaglayici::Izleme sayfa_;
    QMetaObject::Connection sayfaBagi_;
};

} // namespace tarvix
