#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"

#include "app/core/tema.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

KanalIlkYerler kanalIlkYerler(QWidget *sekme, QVBoxLayout *dizi, std::function<void()> yenidenDene) {
    QLabel *yukleniyor =
        dpxPikselEtiketi(QStringLiteral("Yükleniyor…"), 14, QFont::Normal, Tema::Palet::gri500, sekme);
    yukleniyor->setAlignment(Qt::AlignCenter);
    yukleniyor->setMinimumHeight(120);
    dizi->addWidget(yukleniyor);
    auto *hata = new DpxBos({.simge = Ikon{0xf071},
                             .metin = {},
                             .eylemler = {new DpxDugme({.etiket = QStringLiteral("Yeniden dene"),
                                                        .eylem = std::move(yenidenDene)})}},
                            sekme);
    dizi->addWidget(hata);
    return {yukleniyor, hata};
}

} // namespace tarvix
