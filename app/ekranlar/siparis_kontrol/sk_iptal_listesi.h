#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace tarvix {

class DpxDugme;
class DpxSayfalama;
class SkIptalDenetleyici;
struct SkIptalSatiri;

// The card of the orders cancelled in the last days, under the station: day chips from the
// server's options, the scope and cut bands, search, marketplace and packed-only filters, the rows
// with packed ones in red and their "Rafa döndü" after a question, and the pager.
class SkIptalListesi : public QWidget {
    Q_OBJECT
public:
    SkIptalListesi(SkIptalDenetleyici &denetleyici, bool isaretleyebilir, QWidget *ust = nullptr);
    QLineEdit *aramaAlani() const { return arama_; }

private:
    void yenile();
    void satirlariKur();
    QCoro::Task<> isaretle(SkIptalSatiri satir);

    SkIptalDenetleyici &d_;
    bool isaretleyebilir_;
    QLabel *baslikAlt_;
    QWidget *cipler_;
    QLabel *kapsamBandi_;
    QLabel *kesikBandi_;
    QLineEdit *arama_;
    QComboBox *pazaryeri_;
    QCheckBox *paketli_;
    DpxDugme *yenileDugmesi_;
    QLabel *sonGuncelleme_;
    QLabel *hataBandi_;
    QLabel *aramaBandi_;
    QLabel *bos_;
    QWidget *ilkHata_; // a failed first load: its text and "Tekrar dene"
    QLabel *ilkHataMetni_;
    QWidget *tablo_;
    QScrollArea *kaydirma_;
    QGridLayout *izgara_;
    DpxSayfalama *sayfalama_;
};

} // namespace tarvix
