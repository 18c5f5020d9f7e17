#pragma once
// Shader programs by name; holds the built-in programs from its creation.
#include <map>
#include <string>

namespace engine {

class GLProgram;

class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    static void resetForTest();

    // Replaces (and releases) a program already kept under key.
    void addGLProgram(GLProgram* program, const std::string& key);
    GLProgram* getGLProgram(const std::string& key) const;
    void removeGLProgram(const std::string& key);
    void loadDefaultGLPrograms();
    // Built-in programs rebuilt from their sources (after a lost context).
    void reloadDefaultGLPrograms();
    size_t getProgramCount() const { return _programs.size(); }

    ~GLProgramCache();

private:
    GLProgramCache();
    std::map<std::string, GLProgram*> _programs;
};

}  // namespace engine
