/*
 * Hands out one shared switch object, built on the first call.
 */
#include "shell/HttpData.h"

HttpData* HttpData::m_httpData = nullptr;

HttpData* HttpData::getInstance() {
    if (!m_httpData) {
        m_httpData = new HttpData();
    }
    return m_httpData;
}
