#pragma once

#include "app/ekranlar/depo/depo_saglayicilar.h"

#include <QObject>
#include <QTimer>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

// The movement list without a window: the current query, the filter options, the page of the
// query and the last page received (kept on screen while a newer one loads or after a reload
// failed), and the 300 ms search pause. The route's query only seeds it; it is never written back.
class HareketlerDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{300};

    HareketlerDenetleyici(Kapsayici &oturum, HareketSorgusu sorgu, QObject *ust = nullptr);
    ~HareketlerDenetleyici() override;

    const HareketSorgusu &sorgu() const { return sorgu_; }
    // The filter options once they arrived; none while they load or after they failed.
    const HareketSecenekleri *secenekler() const;
    bool yazabilir() const;
    const std::optional<HareketListesi> &sonListe() const { return sonListe_; }
    // The page of the current query is loading.
    bool yukleniyor() const;
    // The first load, with nothing on screen yet.
    bool ilkYukleme() const { return yukleniyor() && !sonListe_; }
    // The failure of the page, only while no earlier page is on screen.
    std::exception_ptr hata() const;

    void filtrele(const HareketSorgusu &sorgu);
    void temizle();
    void tazele();
    // The search box's text: a search 300 ms after the last change, when it differs.
    void aramaDegisti(const QString &metin);
    bool aramaBekliyor() const { return arama_.isActive(); }

Q_SIGNALS:
    void degisti();
    // The search box is to show this text (clear).
    void aramaMetni(const QString &metin);

private:
    void sayfaDegisti();

    Kapsayici &oturum_;
    HareketSorgusu sorgu_;
    QString bekleyenArama_;
    QTimer arama_;
    std::optional<HareketListesi> sonListe_;
    HareketSecenekleriSaglayici::Izleme secenekler_;
    HareketListesiSaglayici::Izleme sayfa_;
    QMetaObject::Connection sayfaBagi_;
};

} // namespace tarvix
